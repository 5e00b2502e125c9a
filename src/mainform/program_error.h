#pragma once
// The errors a command raises on purpose, with the codes the global error
// handler (main/startup.h) knows.
#include <stdexcept>
#include <string>

namespace korvel {

enum ErrorCode : int {
    ERR_OVERFLOW = 6,         // arithmetic overflow in a calculation
    ERR_SYSTEM = 27,          // system or network failure
    ERR_BAD_DATA_FILE = 54,   // a file that cannot be read as data
    ERR_FILE = 75,            // a file or folder that cannot be read or written
    ERR_MEMORY = 1010,        // memory exhausted
    ERR_OTHER = 63,
};

class ProgramError : public std::runtime_error {
public:
    ProgramError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

}  // namespace korvel
