#pragma once

#include <QIODevice>
#include <QTextStream>

namespace stillwick {

// The device stillwick-cli prints through. Writes go straight to the file
// descriptor, and the first failure is kept with its errno: behind stdio and
// QFile a full disk and a closed pipe both read as a bare "write failed", and
// the two must end differently.
class DescriptorOutput : public QIODevice {
public:
    explicit DescriptorOutput(int fd);

    bool isSequential() const override { return true; }

    // The errno of the first write that failed, 0 while none has.
    int write_error() const { return write_error_; }

protected:
    qint64 readData(char *data, qint64 max_size) override;
    qint64 writeData(const char *data, qint64 size) override;

private:
    int fd_;
    int write_error_ = 0;
};

// Flushes `out`, which writes to `device`, and gives the exit status: `status`
// when everything was written; 1 with one line on `err` when the output was
// lost (a full disk, an I/O error); 1 and nothing more when the reader has
// closed the pipe, which is how a reader such as `head` ends a command early.
// Buffering keeps a failed write hidden until this last flush.
int finish_output(QTextStream &out, const DescriptorOutput &device, QTextStream &err, int status);

} // namespace stillwick
