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
