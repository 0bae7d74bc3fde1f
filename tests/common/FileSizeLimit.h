#pragma once
// Lowers the largest file size this process may write, as a full disk would; SIGXFSZ is ignored
// meanwhile so that the write fails instead of the process ending.

#include <sys/resource.h>

class FileSizeLimit
{
public:
    explicit FileSizeLimit(rlim_t bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    bool ok = false; // false when the limit could not be set

private:
    rlimit saved {};
    void (*oldHandler)(int) = nullptr;
};
