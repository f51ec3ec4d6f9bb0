<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="de_DE">
<context>
    <name>Quarvelo</name>
    <message>
        <source>Schließen</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Strg+S</source>
        <translation>Ctrl+S</translation>
    </message>
    <message>
        <source>Strg+O</source>
        <translation>Ctrl+O</translation>
    </message>
    <message>
        <source>Strg+Q</source>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Speichern unter (ini files (*.ini))</source>
        <translation>Save as (ini files (*.ini))</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Ihr letztes Spiel fortsetzen?</source>
        <translation>Continue your last game?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>No</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <comment>date and time of the file dialog&apos;s date column</comment>
        <translation>yyyy-MM-dd HH:mm</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Quarvelo</source>
        <translation>Quarvelo</translation>
    </message>
    <message>
        <source>Taste %1</source>
        <translation>Key %1</translation>
    </message>
    <message>
        <source>Aktuelle Position</source>
        <translation>Current position</translation>
    </message>
    <message>
        <source>Unbesetzte Position</source>
        <translation>Unoccupied position</translation>
    </message>
    <message>
        <source>Neutrales Element</source>
        <translation>Neutral element</translation>
    </message>
    <message>
        <source>Geheimnisvolles Element</source>
        <translation>Mysterious element</translation>
    </message>
    <message>
        <source>Neutrales Element (erscheint, wenn</source>
        <translation>Neutral element (appears when</translation>
    </message>
    <message>
        <source>das gesetzte Element ungültig war)</source>
        <translation>the rune placed was invalid)</translation>
    </message>
    <message>
        <source>Geheimnisvolles Element (Diesem </source>
        <translation>Mysterious element (you cannot</translation>
    </message>
    <message>
        <source>Element sieht man nicht an welcher </source>
        <translation>see which group this element</translation>
    </message>
    <message>
        <source>Gruppe es zuzuordnen ist)</source>
        <translation>belongs to)</translation>
    </message>
    <message>
        <source>Das Quarvelo starten</source>
        <translation>Start Quarvelo</translation>
    </message>
    <message>
        <source>Startet ein neues Spiel</source>
        <translation>Starts a new game</translation>
    </message>
    <message>
        <source>&apos;Schritt zurück&apos;</source>
        <translation>&apos;Undo&apos;</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>Spiel &amp;speichern</source>
        <translation>&amp;Save Game</translation>
    </message>
    <message>
        <source>Spiel &amp;laden</source>
        <translation>&amp;Load Game</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Bestenliste</source>
        <translation>&amp;Best Times</translation>
    </message>
    <message>
        <source>&amp;Regeln</source>
        <translation>&amp;Rules</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>%1 (Taste %2)</source>
        <translation>%1 (key %2)</translation>
    </message>
    <message>
        <source>Spiel geladen</source>
        <translation>Game loaded</translation>
    </message>
    <message>
        <source>%1 verbleibend</source>
        <translation>%1 remaining</translation>
    </message>
    <message>
        <source>Regeln und Hinweise</source>
        <translation>Rules and Hints</translation>
    </message>
    <message>
        <source>1.Regeln</source>
        <translation>1. Rules</translation>
    </message>
    <message>
        <source>1.1 Die 6 farbigen Runen sind so zu platzieren, dass sie </source>
        <translation>1.1 Place the 6 coloured runes so that each of them</translation>
    </message>
    <message>
        <source>je Reihe, Spalte und Feld jeweils 1 mal vertreten sind</source>
        <translation>stands exactly once in every row, column and box</translation>
    </message>
    <message>
        <source>1.2 Eine Ausnahme bildet das neutrale Element, dieses</source>
        <translation>1.2 The neutral element is an exception: it counts</translation>
    </message>
    <message>
        <source>gilt als 7. Element, nimmt aber eine Sonderstellung ein</source>
        <translation>as a 7th element, but it has a special role</translation>
    </message>
    <message>
        <source>1.3 Das Spiel wurde erfolgreich beendet, sofern man alle</source>
        <translation>1.3 The game is won when you have placed all</translation>
    </message>
    <message>
        <source>Runen, mit höchstens einem neutralen Element auf dem</source>
        <translation>runes, with at most one neutral element on the</translation>
    </message>
    <message>
        <source>Spielfeld, platziert hat</source>
        <translation>board</translation>
    </message>
    <message>
        <source>2.Hinweise zum Spiel</source>
        <translation>2. Hints for the Game</translation>
    </message>
    <message>
        <source>2.1 Ein neutrales Element wird platziert, wenn eine der 6 </source>
        <translation>2.1 A neutral element is placed when one of the 6</translation>
    </message>
    <message>
        <source>farbigen Runen in einer Reihe, Spalte oder einem Feld</source>
        <translation>coloured runes appears twice in a row, column</translation>
    </message>
    <message>
        <source>doppelt auftritt</source>
        <translation>or box</translation>
    </message>
    <message>
        <source>2.2 Das geheimnisvolle Element maskiert eine zufällige</source>
        <translation>2.2 The mysterious element hides a random rune</translation>
    </message>
    <message>
        <source>Rune und nimmt dessen Wertigkeit an</source>
        <translation>and takes on its value</translation>
    </message>
    <message>
        <source>Bestenliste</source>
        <translation>Best Times</translation>
    </message>
    <message>
        <source>Die Top 5 des Quarvelos</source>
        <translation>Quarvelo&apos;s Top 5</translation>
    </message>
    <message>
        <source>Nr / Zeit</source>
        <translation># / Time</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>eintragen</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>Wählen sie den Schwierigkeitsgrad aus!</source>
        <translation>Choose the difficulty level!</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Difficulty level</translation>
    </message>
    <message>
        <source>Einfach    | Lösungen &gt; 10&apos;000</source>
        <translation>Easy     | Solutions &gt; 10,000</translation>
    </message>
    <message>
        <source>Einfach, mehr als 10.000 Lösungen</source>
        <translation>Easy, more than 10,000 solutions</translation>
    </message>
    <message>
        <source>Klassisch | Keine Vorgabe</source>
        <translation>Classic  | No limit</translation>
    </message>
    <message>
        <source>Klassisch, keine Vorgabe</source>
        <translation>Classic, no limit</translation>
    </message>
    <message>
        <source>Schwer    | Lösungen &lt; 500</source>
        <translation>Hard      | Solutions &lt; 500</translation>
    </message>
    <message>
        <source>Schwer, weniger als 500 Lösungen</source>
        <translation>Hard, fewer than 500 solutions</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Programmierer:</source>
        <translation>Programmer:</translation>
    </message>
    <message>
        <source>Quarvelo-Team</source>
        <translation>Quarvelo team</translation>
    </message>
    <message>
        <source>Erstellungsgrund:</source>
        <translation>Motivation:</translation>
    </message>
    <message>
        <source>Freude am Knobeln</source>
        <translation>Joy of puzzling</translation>
    </message>
    <message>
        <source>Schule:</source>
        <translation>School:</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Klassenstufe:</source>
        <translation>Grade:</translation>
    </message>
    <message>
        <source>Fertigstellung:</source>
        <translation>Completed:</translation>
    </message>
    <message>
        <source>2026</source>
        <translation>2026</translation>
    </message>
    <message>
        <source>Spielidee:</source>
        <translation>Game idea:</translation>
    </message>
    <message>
        <source>Klassisches Runen-Rätsel</source>
        <translation>Classic rune puzzle</translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>Eine neue Version ist bereit.</source>
        <translation>A new version is ready.</translation>
    </message>
    <message>
        <source>Neu laden</source>
        <translation>Reload</translation>
    </message>
    <message>
        <source>%1. frei</source>
        <translation>%1. free</translation>
    </message>
    <message>
        <source>Unter diesem Namen kann die Seite nicht speichern.</source>
        <translation>The page cannot save under this name.</translation>
    </message>
    <message>
        <source>Ein Dateiname hat höchstens 200 Zeichen, keine Zeichen wie / : * ? &quot; &lt; &gt; | und keinen Punkt am Anfang oder Ende.</source>
        <translation>A file name has at most 200 characters, no characters such as / : * ? &quot; &lt; &gt; | and no full stop at its start or end.</translation>
    </message>
    <message>
        <source>Ihr Spiel ist aufbewahrt. Sie können den Tab jetzt schließen.</source>
        <translation>Your game is kept. You can close the tab now.</translation>
    </message>
    <message>
        <source>Sie können den Tab jetzt schließen.</source>
        <translation>You can close the tab now.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Spielstand von Quarvelo.</source>
        <translation>The file is not a saved game of Quarvelo.</translation>
    </message>
</context>
</TS>
