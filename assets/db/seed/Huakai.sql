-- The flower of each month and a verse about it, shown on the home page in two halves.
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('1', '梅花', '墙角数枝梅，凌寒独自开。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('2', '杏花', '春色满园关不住，一枝红杏出墙来。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('3', '桃花', '人面不知何处去，桃花依旧笑春风。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('4', '牡丹', '唯有牡丹真国色，花开时节动京城。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('5', '石榴花', '五月榴花照眼明，枝间时见子初成。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('6', '荷花', '接天莲叶无穷碧，映日荷花别样红。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('7', '蜀葵', '能共牡丹争几许，得人嫌处只缘多。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('8', '桂花', '何须浅碧深红色，自是花中第一流。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('9', '菊花', '不是花中偏爱菊，此花开尽更无花。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('10', '芙蓉', '水边无数木芙蓉，露染胭脂色未浓。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('11', '山茶花', '行来何处湿青衫？雨自飘零花自酣。');
INSERT INTO Huakai (hmonth, hflower, hyuyi) VALUES ('12', '水仙', '凌波仙子生尘袜，水上轻盈步微月。');
