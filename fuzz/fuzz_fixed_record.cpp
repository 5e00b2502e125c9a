// The fixed-length option reader (option files and the folder file).
#include "core/files/fixed_record_file.h"
#include "fuzz_input_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto& path = fuzzing::writeInput(data, size);
    (void)files::OptionFile::read(path, "1");
    (void)files::FolderFile::read(path);
    return 0;
}
