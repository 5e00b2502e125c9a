#pragma once
// A laboratory comparison as a data file of `n` pairs: X with one decimal over
// a wide range, Y close to it with two, padded with blanks and ended by CR LF,
// so the ranks hold many ties as real data do. The same seed for every `n`:
// a smaller file is the start of a larger one.
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

inline void writeLabPairs(const std::string& path, int n)
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> level(5.0, 900.0);
    std::normal_distribution<double> noise(0.0, 4.0);
    std::ofstream f(path, std::ios::binary);
    char line[64];
    for (int i = 0; i < n; ++i) {
        const double x = level(gen);
        const double y = 1.02 * x - 1.5 + noise(gen);
        std::snprintf(line, sizeof line, " %-10.1f , %-10.2f   \r\n", x, y > 0 ? y : 0.01);
        f << line;
    }
}
