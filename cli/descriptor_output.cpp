#include "descriptor_output.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace stillwick {

DescriptorOutput::DescriptorOutput(int fd) : fd_(fd) {
    open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 DescriptorOutput::readData(char *, qint64) {
    return -1;
}

qint64 DescriptorOutput::writeData(const char *data, qint64 size) {
    qint64 written = 0;
    while (written < size) {
        const ssize_t n = ::write(fd_, data + written, static_cast<size_t>(size - written));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            const int error = n < 0 ? errno : EIO;
            if (write_error_ == 0)
                write_error_ = error;
            setErrorString(QString::fromLocal8Bit(std::strerror(error)));
            return -1;
        }
        written += n;
    }
    return written;
}

int finish_output(QTextStream &out, const DescriptorOutput &device, QTextStream &err, int status) {
    out.flush();
    if (out.status() == QTextStream::Ok && device.write_error() == 0)
        return status;
    if (device.write_error() == EPIPE)
        return 1;
    err << "stillwick-cli: cannot write the output: "
        << (device.write_error() != 0 ? QString::fromLocal8Bit(std::strerror(device.write_error()))
                                      : QStringLiteral("unknown error"))
        << '\n';
    err.flush();
    return 1;
}

} // namespace stillwick
