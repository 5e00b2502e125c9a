#pragma once
// The errors a command raises on purpose, with the codes the global error
// handler (shell/startup.h) knows.
#include <stdexcept>
#include <string>

namespace present {

enum ErrorCode : int {
    ERR_OVERFLOW = 6,        // arithmetic overflow in a calculation
    ERR_SYSTEM = 27,         // system or network failure
    ERR_BAD_DATA_FILE = 54,  // a file that cannot be read as data
    ERR_FILE = 75,           // a file or folder that cannot be read or written
    ERR_MEMORY = 1010,       // memory exhausted
    ERR_OTHER = 63,
};

class ProgramError : public std::runtime_error {
public:
    ProgramError(int code, const std::string& what) : std::runtime_error(what), code_(code) {}
    int code() const { return code_; }

private:
    int code_;
};

// A printer that fails is a system fault: the global error handler tells the
// user to check the system or the network, and the program goes on.
[[noreturn]] inline void printerFault(const char* what) { throw ProgramError(ERR_SYSTEM, what); }

// The message (title "不正なデータ") for data a calculation or a drawing
// cannot handle, with its advice lines.
inline std::string badDataMessage()
{
    return std::string("計算上、不適切なデータです。          ") + "\r\n\r\n" +
           "データまたはグラフの目盛り設定などを見直して下さい。　          \r\n" +
           "または、再計算を行って下さい。　　　　          \r\n ";
}
inline constexpr const char* BAD_DATA_TITLE = "不正なデータ";

// Refusals of data the correlation cannot be computed from: the calculation,
// the graph window and the predicted-values window refuse such data alike.
inline const std::string CALC_TOO_FEW_PAIRS =
    "データ数が不足のため、相関分析を実施できません。" + std::string(13, ' ');
inline const std::string CALC_NO_SPREAD = "これらの標本では相関分析を実施できません。" + std::string(13, ' ');

// A scale interval below what the divisions allow, in every window's scale boxes.
inline constexpr const char* kTooSmallText = "設定した値が小さすぎます。     ";

}  // namespace present
