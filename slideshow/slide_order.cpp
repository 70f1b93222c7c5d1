/*
 * Draws random entries by rejection: PickUnshown repeats NextRandom until it meets an entry whose
 * Shown flag is clear. The flags live in the shared table, so a finished cycle stays finished
 * until ClearShown runs.
 */
#include "slideshow/slide_order.h"

#include "catalog/file_entry.h"
#include "state/shell_state.h"

std::int32_t NextRandom(std::int32_t n) {
    Shell.RandomSeed = Shell.RandomSeed * 0xA15A4E35u + 1u;
    return static_cast<std::int32_t>(Shell.RandomSeed % static_cast<std::uint32_t>(n));
}

void ClearShown() {
    for (int i = 0; i < Table.Count; ++i)
        Table.storage[i].Shown = 0;
}

bool AnyUnshown() {
    for (int i = 0; i < Table.Count; ++i)
        if (!Table.storage[i].Shown)
            return true;
    return false;
}

// A number is drawn first, also when the cycle turns out to be complete.
std::int32_t PickUnshown() {
    if (Table.Count == 0)
        return 0;
    std::int32_t r = NextRandom(Table.Count);
    // Without this check the loop below would never end once every flag is set.
    if (!AnyUnshown())
        return Table.Count;
    while (Table.storage[r].Shown)
        r = NextRandom(Table.Count);
    Table.storage[r].Shown = 1;
    return r;
}
