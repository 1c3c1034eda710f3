#pragma once

// A pseudo-terminal whose other end the caller holds, for the tests and the
// benchmarks of the terminal backend: what is written to the terminal side is
// read as it comes (counted, and kept unless only the count is wanted), and
// the caller can type into it and resize it.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>

namespace medref::testing {

class PseudoTerminal {
  public:
    enum class Keep : std::uint8_t { CountOnly, Everything };

    explicit PseudoTerminal(int columns = 80, int rows = 25, Keep keep = Keep::Everything)
        : keep_(keep) {
        master_ = posix_openpt(O_RDWR | O_NOCTTY);
        if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) {
            throw std::runtime_error("no pseudo-terminal");
        }
        slave_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
        if (slave_ < 0) {
            close(master_);
            throw std::runtime_error("cannot open the pseudo-terminal's terminal side");
        }
        resize(columns, rows);
        reader_ = std::thread([this] { drain(); });
    }
    ~PseudoTerminal() {
        closeSlave();
        close(master_);
    }
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;

    // The terminal side, as a program under test gets it.
    int slave() const { return slave_; }

    void resize(int columns, int rows) const {
        winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
        ioctl(master_, TIOCSWINSZ, &size);
    }

    // Types the bytes as a user would; throws when they do not all go in.
    void type(std::string_view bytes) const {
        if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
            throw std::runtime_error("cannot type into the pseudo-terminal");
        }
    }

    // Bytes written to the terminal so far.
    std::size_t bytes() const { return bytes_.load(); }

    // Everything written to the terminal, once the terminal side is closed.
    std::string closeAndCollect() {
        closeSlave();
        return output_;
    }

  private:
    void closeSlave() {
        if (slave_ >= 0) {
            close(slave_);
            slave_ = -1;
            reader_.join();
        }
    }

    void drain() {
        char buffer[65536];
        for (;;) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n <= 0) {
                return;  // the terminal side is closed
            }
            bytes_ += static_cast<std::size_t>(n);
            if (keep_ == Keep::Everything) {
                output_.append(buffer, static_cast<std::size_t>(n));
            }
        }
    }

    Keep keep_;
    int master_ = -1;
    int slave_ = -1;
    std::thread reader_;
    std::atomic<std::size_t> bytes_{0};
    std::string output_;  // the reader's until it has been joined
};

}  // namespace medref::testing
