#pragma once

namespace qm {

// What the diary panel lists: the diary's entries (table Diary) or articles (table Article).
enum class JournalKind { Article, Diary };

// The two orders of the list: by title (the diary: oldest first) or by time (newest first).
enum class JournalSort { ByTitle, ByTime };

// Where a keyword search looks: article titles, article bodies, diary texts.
enum class SearchField { Title = 0, Body = 1, Diary = 2 };

} // namespace qm
