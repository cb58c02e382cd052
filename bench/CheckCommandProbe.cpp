// One reading of a mod file in a process of its own, so that its peak memory and its time are
// its own: `check` runs the command line's check (its lines written to standard output as the
// program writes them), `load` the window's load into a document (or its refusal), `read` only the host's
// reading of the file's bytes. Exits 0 when the reading went through, and writes its peak memory
// (the kernel's high-water mark of this process, in KiB) to standard error as it ends: the
// parent's own figure of a child also holds what the parent held when it started the child.
//
//   check_command_probe check|load|read FILE

#include <QString>
#include <cstdio>
#include <cstring>

#include "CheckCommand.h"
#include "ModFileText.h"
#include "ProcessStatus.h"
#include "TextFileReader.h"

namespace {

int reading(int argc, char** argv)
{
    if (argc != 3)
        return 3;
    const QString path = QString::fromLocal8Bit(argv[2]);
    if (std::strcmp(argv[1], "check") == 0) {
        const int status = vlt::runCheckCommand({path}, [](const QString& line) {
            const QByteArray bytes = (line + u'\n').toUtf8();
            std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
        });
        return status == 2 ? 1 : 0;
    }
    auto text = vlt::readTextFile(path);
    if (!std::holds_alternative<vlt::Utf8Text>(text))
        return 1;
    if (std::strcmp(argv[1], "read") == 0)
        return 0;
    if (std::strcmp(argv[1], "load") == 0) {
        // A refused file is read as far as the window reads it.
        const auto read = vlt::readModText(std::get<vlt::Utf8Text>(std::move(text)));
        return read.index() <= 1 ? 0 : 1;
    }
    return 3;
}

}  // namespace

int main(int argc, char** argv)
{
    const int status = reading(argc, argv);
    std::fflush(stdout);
    std::fprintf(stderr, "%lld\n", static_cast<long long>(vlt::bench::statusBytes("VmHWM") / 1024));
    return status;
}
