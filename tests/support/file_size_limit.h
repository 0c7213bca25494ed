#pragma once

#include <csignal>
#include <sys/resource.h>

// Lowers the limit on the size of the files this process (and any child it
// starts) writes, so a write fails after its file was opened, as on a full disk.
// It works for root too, unlike taking permissions away. SIGXFSZ is ignored
// meanwhile, so the write fails with "File too large" instead of ending the test.
// Both are restored on destruction; keep the scope short, as the test's own
// output to a file would be cut as well.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit previous_{};
    struct sigaction previousAction_ {};
};
