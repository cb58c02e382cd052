/*
 * Lends a static empty list when the document has no research block.
 */
#include "ModDocument.h"

namespace vlt {

const QList<ResearchRecord>& ModDocument::researchOrEmpty() const
{
    static const QList<ResearchRecord> none;
    return research ? *research : none;
}

}  // namespace vlt
