#pragma once

#include <utility>

namespace vlt {

// Owns one open file descriptor and closes it when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : fd_(fd) {}
    ~FileDescriptor();

    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        if (this != &other)
            reset(std::exchange(other.fd_, -1));
        return *this;
    }

    bool isOpen() const { return fd_ >= 0; }
    int get() const { return fd_; }

    // Takes over `fd`, closing whatever it held before.
    void reset(int fd)
    {
        close();
        fd_ = fd;
    }

    // Closes now and reports the system's error number, 0 on success.
    int close();

private:
    int fd_;
};

}  // namespace vlt
