#pragma once

#include <csignal>

#include <sys/resource.h>

// A nearly full disk for the program's own writes while the object lives: no file it
// writes may grow past `bytes` (a write beyond fails with EFBIG, as on a full disk with
// ENOSPC). Pipes and the terminal are not limited.
class TFileSizeLimit
{
public:
    explicit TFileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &before);
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit limited{bytes, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~TFileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);
    }
    TFileSizeLimit(const TFileSizeLimit&) = delete;
    TFileSizeLimit& operator=(const TFileSizeLimit&) = delete;

private:
    rlimit before{};
    void (*previousHandler)(int) = nullptr;
};
