#pragma once
// Records that only their producer writes in the program, set up by tests as
// that producer would leave them.
#include "core/records/session.h"

namespace korvel::testing {

using records::BootResults;
using records::CalcResult;
using records::Session;
using records::WriteKey;
using windows::evaluation::BootstrapRun;
using windows::main::calc::CalculationRun;

struct RecordWriter {
    template <class Producer>
    static auto& of(Session& s)
    {
        return s.write(WriteKey<Producer>{});
    }
};

inline CalcResult& calcRun(Session& s) { return RecordWriter::of<CalculationRun>(s); }
inline BootResults& bootRun(Session& s) { return RecordWriter::of<BootstrapRun>(s); }

}  // namespace korvel::testing
