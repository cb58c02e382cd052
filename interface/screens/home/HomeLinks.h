#pragma once

#include <QString>

namespace vlt {

// The home footer's two links. Their texts and targets are chosen when the program is built.
struct HomeLinks {
    QString credit;      // shown after "v" and the version, e.g. " by Zedrin on the Workshop"
    QString creditsUrl;  // the tool's page on the site where it is published
    QString guideUrl;    // the game's modding guide
};

// The links this build was configured with.
HomeLinks builtHomeLinks();

}  // namespace vlt
