#pragma once
// Where two pictures first differ, for failure messages.
#include <QImage>

#include <string>

inline std::string firstDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size()) return "in size";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) return "at (" + std::to_string(x) + ", " + std::to_string(y) + ")";
    return "nowhere";
}
