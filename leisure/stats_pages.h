#pragma once

namespace qm {

class LeisureStore;
class StatsColumn;

// JFinit: fills the statistics column for a page from records 21-26, reading only. Page 0 is the
// overview, pages 1-6 the pages of games 0-5; page 5 (the wheel keeps no statistics) and pages
// outside 0-6 change nothing. Every page first sets the total and the title. A file that cannot
// be read shows "0" in every number row ("0%" as the accuracy).
void JFinit(int page, const LeisureStore& store, StatsColumn& column);

} // namespace qm
