-- Main database (msdao64.dll). Every field but the ids and sort keys is text, so codes such as
-- "00" or "0791" keep their leading zeros. Ids are never reused after a delete.

-- Groups of the diary and articles (mfp "1"), the address book ("2") and the favourites ("3").
CREATE TABLE Class (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    mfp TEXT,
    mclass TEXT
);

-- Contacts of the address book.
CREATE TABLE Tongxun (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    tname TEXT,
    tclass TEXT,
    tsex TEXT,
    tmobel TEXT,
    tqq TEXT,
    tcity TEXT,
    tdanwei TEXT,
    tmail TEXT,
    tminzhu TEXT,
    tsr TEXT,
    tsrtx TEXT,
    tfunfo TEXT,
    tinfo TEXT,
    tphoto TEXT,
    tdate TEXT
);

-- The contact list and table read their rows from this index alone, never from the records with
-- the photos (the program adds it to a database made before it was).
CREATE INDEX IF NOT EXISTS TongxunList ON Tongxun (tclass, tname, tsex, tmobel, tqq, tcity);

-- Web favourites.
CREATE TABLE Favorite (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    fname TEXT,
    fclass TEXT,
    fadd TEXT
);

-- Texts by id: 1-12 star signs, 13-24 zodiac animals, 25-30 the protected notes.
CREATE TABLE XinXiang (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    xtext TEXT,
    xdate TEXT
);

-- Telephone area codes and post codes; AreaID is the order of every result list.
CREATE TABLE VCity (
    AreaID INTEGER PRIMARY KEY NOT NULL,
    Province TEXT,
    City TEXT,
    Area TEXT,
    AreaCode TEXT,
    PostCode TEXT
);

-- Flower and verse of each month.
CREATE TABLE Huakai (
    hmonth TEXT,
    hflower TEXT,
    hyuyi TEXT
);

-- Festivals: jdate MMDD, jiyuan "1" Gregorian, "2" lunar, "3" N-th Sunday of the month.
CREATE TABLE Jieri (
    jdate TEXT,
    jiyuan TEXT,
    jname TEXT
);
