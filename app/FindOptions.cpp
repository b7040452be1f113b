/*
 * Turns the ticks of a find or replace dialog into the option set for a search.
 */
#include "app/FindOptions.h"

TSearchOptions BuildFindOptions(const TFindBoxes& boxes) {
    TSearchOptions options;
    if (boxes.Komoji) options.Include(sfrMatchCase);
    if (boxes.Word) options.Include(sfrWholeWord);
    // This box works the other way round: ticked means the widths differ, so the option goes in
    // when it is clear.
    if (!boxes.Zenkaku) options.Include(sfrNoMatchZenkaku);
    if (boxes.CRLF) options.Include(sfrIncludeCRLF);
    if (boxes.Space) options.Include(sfrIncludeSpace);
    return options;
}

TSearchOptions StandardDialogFindOptions(bool matchCase, bool wholeWord) {
    TSearchOptions options{sfrNoMatchZenkaku, sfrIncludeCRLF, sfrIncludeSpace};
    if (matchCase) options.Include(sfrMatchCase);
    if (wholeWord) options.Include(sfrWholeWord);
    return options;
}
