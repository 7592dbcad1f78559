-- Quiz database (Source/mstdx60.qdk): the two question banks, read only by the program.
-- bh orders a bank; the option count is a number; every other field is text.

CREATE TABLE BaiKe (
    bh INTEGER PRIMARY KEY NOT NULL,
    bkclass TEXT,
    bktm TEXT,
    bkrda TEXT,
    bkdas INTEGER,
    bkda1 TEXT,
    bkda2 TEXT,
    bkda3 TEXT,
    bkda4 TEXT
);

CREATE TABLE JiaoTong (
    bh INTEGER PRIMARY KEY NOT NULL,
    jtitle TEXT,
    jyes TEXT,
    jdas INTEGER,
    jd1 TEXT,
    jd2 TEXT,
    jd3 TEXT,
    jd4 TEXT
);
