-- Journal database (msjt60.dll): diary entries and articles. All fields but the ids are text.

CREATE TABLE Diary (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    ddate TEXT,
    dtianqi TEXT,
    dtext TEXT
);

CREATE TABLE Article (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    wtitle TEXT,
    wzuozhe TEXT,
    wclass TEXT,
    wtime TEXT,
    wtext TEXT
);

-- The lists read their rows from these indexes alone, never from the records with the long texts
-- (the program adds them to a journal made before they were).
CREATE INDEX IF NOT EXISTS DiaryList ON Diary (ddate);
CREATE INDEX IF NOT EXISTS ArticleList ON Article (wclass, wtitle, wtime);
