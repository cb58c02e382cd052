#pragma once

#include <QList>
#include <QUrl>

#include "ExternalLinkOpener.h"

namespace vlt::test {

// Keeps the addresses it was asked to open instead of launching anything.
class RecordingLinkOpener : public ExternalLinkOpener {
public:
    void open(const QUrl& address) override { opened.append(address); }

    QList<QUrl> opened;
};

}  // namespace vlt::test
