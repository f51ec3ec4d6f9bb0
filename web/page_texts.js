// Texts only the page writes (the desktop program's come from its own
// sources or from Qt's catalogs), for lupdate to collect; the page is not
// built from this file.
QT_TRANSLATE_NOOP('Quarvelo', 'Schließen');
QT_TRANSLATE_NOOP('Quarvelo', 'Strg+S');
QT_TRANSLATE_NOOP('Quarvelo', 'Strg+O');
QT_TRANSLATE_NOOP('Quarvelo', 'Strg+Q');
QT_TRANSLATE_NOOP('Quarvelo', 'Speichern unter (ini files (*.ini))');
QT_TRANSLATE_NOOP('Quarvelo', 'Hinweis');
QT_TRANSLATE_NOOP('Quarvelo', 'Ihr letztes Spiel fortsetzen?');
QT_TRANSLATE_NOOP('Quarvelo', 'OK');
QT_TRANSLATE_NOOP('Quarvelo', 'Ja');
QT_TRANSLATE_NOOP('Quarvelo', 'Nein');
QT_TRANSLATE_NOOP('Quarvelo', 'Legende');
QT_TRANSLATE_NOOP('Quarvelo', 'Eine neue Version ist bereit.');
QT_TRANSLATE_NOOP('Quarvelo', 'Neu laden');
