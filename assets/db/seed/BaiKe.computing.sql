-- General-knowledge questions: 电脑 (computing). Written by us; each row names its reference.
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (301, '电脑', '计算机中CPU指的是什么？', '1000', 4, '中央处理器', '内存条', '硬盘', '显示器'); -- 中国大百科全书·中央处理器
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (302, '电脑', '1字节（Byte）等于多少位（bit）？', '0100', 4, '4位', '8位', '16位', '10位'); -- 中国大百科全书·字节
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (303, '电脑', '计算机内部处理数据采用的是几进制？', '0010', 4, '八进制', '十进制', '二进制', '十六进制'); -- 中国大百科全书·二进制
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (304, '电脑', '断电后内容会丢失的存储器是？', '0001', 4, '硬盘', '光盘', '闪存盘', '内存（RAM）'); -- 中国大百科全书·随机存储器
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (305, '电脑', '网址中的“http”是一种什么？', '1000', 4, '传输协议', '编程语言', '操作系统', '图片格式'); -- IETF RFC 9110
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (306, '电脑', '键盘上用来删除光标前一个字符的键通常是？', '0100', 4, '回车键（Enter）', '退格键（Backspace）', '空格键', '换挡键（Shift）'); -- 中国大百科全书·键盘
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (307, '电脑', '下列哪一项是输出设备？', '0010', 4, '键盘', '鼠标', '打印机', '扫描仪'); -- 中国大百科全书·输出设备
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (308, '电脑', '下列哪一项是操作系统？', '0001', 4, 'Excel', 'Photoshop', 'HTML', 'Linux'); -- 中国大百科全书·操作系统
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (309, '电脑', '电子邮件地址中必定包含的符号是？', '1000', 4, '@', '#', '&', '%'); -- IETF RFC 5322
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (310, '电脑', '计算机病毒本质上是一种什么？', '0100', 4, '生物病菌', '人为编制的程序', '硬件故障', '电源问题'); -- 中国大百科全书·计算机病毒
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (311, '电脑', '1KB等于多少字节（按二进制计）？', '0010', 4, '1000字节', '512字节', '1024字节', '2048字节'); -- 中国大百科全书·字节
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (312, '电脑', '被称为“计算机科学之父”、提出图灵机的科学家是？', '0001', 4, '冯·诺依曼', '比尔·盖茨', '爱迪生', '图灵'); -- 中国大百科全书·图灵
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (313, '电脑', '“WWW”通常指的是什么？', '1000', 4, '万维网', '电子邮件', '局域网', '文件传输'); -- 中国大百科全书·万维网
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (314, '电脑', '下列哪种文件扩展名通常表示图片？', '0100', 4, '.txt', '.jpg', '.mp3', '.exe'); -- 中国大百科全书·JPEG
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (315, '电脑', 'ASCII码是一种什么？', '0010', 4, '图像格式', '网络协议', '字符编码', '编程语言'); -- ANSI X3.4-1986
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (316, '电脑', 'IPv4地址由多少位二进制数组成？', '0001', 4, '16位', '64位', '128位', '32位'); -- IETF RFC 791
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (317, '电脑', 'IPv6地址由多少位二进制数组成？', '1000', 4, '128位', '32位', '64位', '256位'); -- IETF RFC 8200
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (318, '电脑', '国家和地区顶级域名“.cn”代表的是？', '0100', 4, '加拿大', '中国', '智利', '瑞士'); -- ISO 3166-1
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (319, '电脑', '断电后数据仍能长期保存的存储设备是？', '0010', 4, '内存（RAM）', 'CPU寄存器', '硬盘', '显卡显存'); -- 中国大百科全书·硬盘
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (320, '电脑', '冯·诺依曼结构计算机的核心思想之一是？', '0001', 4, '图形界面', '网络互联', '多点触控', '存储程序'); -- 中国大百科全书·冯·诺伊曼型计算机
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (321, '电脑', '1MB等于多少KB（按二进制计）？', '1000', 4, '1024KB', '1000KB', '512KB', '2048KB'); -- 中国大百科全书·字节
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (322, '电脑', '通常认为世界上第一台通用电子计算机是？', '0100', 4, 'IBM PC', 'ENIAC', 'Apple I', 'UNIVAC'); -- 中国大百科全书·ENIAC
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (323, '电脑', 'HTML是一种什么？', '0010', 4, '操作系统', '数据库', '标记语言', '图片格式'); -- WHATWG HTML Living Standard
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (324, '电脑', 'USB的中文名称是？', '0001', 4, '视频编码格式', '无线网络标准', '操作系统', '通用串行总线'); -- 中国大百科全书·通用串行总线
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (325, '电脑', '下列哪一项是输入设备？', '1000', 4, '键盘', '显示器', '打印机', '音箱'); -- 中国大百科全书·输入设备
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (326, '电脑', '十进制数10用二进制表示是？', '0100', 4, '1100', '1010', '1001', '1110'); -- 中国大百科全书·二进制
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (327, '电脑', '二进制数1111等于十进制的多少？', '0010', 4, '16', '14', '15', '11'); -- 中国大百科全书·二进制
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (328, '电脑', 'Wi-Fi属于哪一类技术？', '0001', 4, '有线电视', '卫星导航', '光盘存储', '无线局域网'); -- IEEE 802.11
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (329, '电脑', '域名系统的英文缩写是？', '1000', 4, 'DNS', 'FTP', 'USB', 'CPU'); -- IETF RFC 1034
INSERT INTO BaiKe (bh, bkclass, bktm, bkrda, bkdas, bkda1, bkda2, bkda3, bkda4) VALUES (331, '电脑', '网络协议TCP的中文名称是？', '0100', 4, '用户数据报协议', '传输控制协议', '超文本传输协议', '文件传输协议'); -- IETF RFC 9293
