// The lesson's configuration reader on any bytes: a file of any length and content
// as QUARN.UFG would hold it. Most inputs are refused; the lesson must stay as it was.
#include "lesson_invariants.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::packagedLesson();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto run = fuzz::applyConfigBytes(QByteArrayView(data, static_cast<qsizetype>(size)));
    fuzz::require((size == config::kFileSize) == (run.outcome.status != config::ConfigStatus::WrongSize),
                  "the file's length decides the size message");
    return 0;
}
