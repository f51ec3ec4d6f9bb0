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
        <source>leer</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>Rune %1</source>
        <translation>Rune %1</translation>
    </message>
    <message>
        <source>Feld %1, Reihe %2, Spalte %3: %4</source>
        <translation>Box %1, row %2, column %3: %4</translation>
    </message>
    <message>
        <source>Feld %1, Reihe %2, Spalte %3: %4, markiert</source>
        <translation>Box %1, row %2, column %3: %4, marked</translation>
    </message>
    <message>
        <source>Feld %1, Reihe %2, Spalte %3: %4, hervorgehoben</source>
        <translation>Box %1, row %2, column %3: %4, highlighted</translation>
    </message>
    <message>
        <source>Feld %1, Reihe %2, Spalte %3: %4, markiert, hervorgehoben</source>
        <translation>Box %1, row %2, column %3: %4, marked, highlighted</translation>
    </message>
    <message>
        <source>Rune %1 gesetzt.</source>
        <translation>Rune %1 placed.</translation>
    </message>
    <message>
        <source>Neutrales Element gesetzt.</source>
        <translation>Neutral element placed.</translation>
    </message>
    <message>
        <source>Rune %1 ungültig: Neutrales Element.</source>
        <translation>Rune %1 invalid: neutral element.</translation>
    </message>
    <message>
        <source>Rune %1 ungültig: Neutrales Element. Gleiche Rune in %2.</source>
        <translation>Rune %1 invalid: neutral element. Same rune in %2.</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2</source>
        <translation>row %1, column %2</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Schritt zurück, noch %1</source>
        <translation>Undone, %1 left</translation>
    </message>
    <message>
        <source>Neues Spiel, Einfach</source>
        <translation>New game, easy</translation>
    </message>
    <message>
        <source>Neues Spiel, Klassisch</source>
        <translation>New game, classic</translation>
    </message>
    <message>
        <source>Neues Spiel, Schwer</source>
        <translation>New game, hard</translation>
    </message>
    <message>
        <source>Eingetragen auf Platz %1</source>
        <translation>Entered in place %1</translation>
    </message>
    <message>
        <source>Nicht unter den besten fünf</source>
        <translation>Not among the best five</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Spielstand angelegt</source>
        <translation>Game saved</translation>
    </message>
    <message>
        <source>Fehler beim Lesen / Öffnen der Bestenliste</source>
        <translation>Error reading / opening the best times</translation>
    </message>
    <message>
        <source>Speichern zur Zeit nicht möglich.</source>
        <translation>Saving is not possible at the moment.</translation>
    </message>
    <message>
        <source>Spiel erfolgreich gesichert.</source>
        <translation>Game saved successfully.</translation>
    </message>
    <message>
        <source>Das Spiel konnte nicht gespeichert werden.
<byte value="xd"/>%1</source>
        <translation>The game could not be saved.
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Der Spielstand konnte nicht geladen werden.
<byte value="xd"/>%1</source>
        <translation>The saved game could not be loaded.
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiger Spielstand.</source>
        <translation>The file is not a complete saved game.</translation>
    </message>
    <message>
        <source>Das geheimnisvolle Element steht auf keinem Feld.</source>
        <translation>The mysterious element stands on no cell.</translation>
    </message>
    <message>
        <source>Die Spielzeit ist ungültig.</source>
        <translation>The playing time is invalid.</translation>
    </message>
    <message>
        <source>Der Spielstand enthält mehr als eine aktuelle Position.</source>
        <translation>The saved game holds more than one current position.</translation>
    </message>
    <message>
        <source>Eine Rune kommt öfter als sechsmal vor.</source>
        <translation>A rune appears more than six times.</translation>
    </message>
    <message>
        <source>Der Spielstand enthält zu viele neutrale Elemente.</source>
        <translation>The saved game holds too many neutral elements.</translation>
    </message>
    <message>
        <source>Der Spielstand enthält zu viele neutrale Elemente und freie Felder.</source>
        <translation>The saved game holds too many neutral elements and free cells.</translation>
    </message>
    <message>
        <source>Sie haben ihr Spiel nicht beendet,
<byte value="xd"/>möchten sie es speichern?</source>
        <translation>You have not finished your game,
<byte value="xd"/>do you want to save it?</translation>
    </message>
    <message>
        <source>Bitte Überprüfen sie ob das Programm
<byte value="xd"/>die erforderlichen Berechtigungen besitzt.</source>
        <translation>Please check whether the program
<byte value="xd"/>has the permissions it needs.</translation>
    </message>
    <message>
        <source>&quot;Schritt zurück&quot; verbleibend: %1</source>
        <translation>&quot;Undo&quot; remaining: %1</translation>
    </message>
    <message>
        <source>Schade...leider nicht erfolgreich gelöst!</source>
        <translation>Too bad... not solved this time!</translation>
    </message>
    <message numerus="yes">
        <source>Du löst das Quarvelo in %n Minute(n) und %2.</source>
        <translation>
            <numerusform>You solved the Quarvelo in %n minute and %2.</numerusform>
            <numerusform>You solved the Quarvelo in %n minutes and %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sekunden</source>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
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
    <message>
        <source>&apos;Schritt zurück&apos; verbleibend: </source>
        <translation>&apos;Undo&apos; remaining: </translation>
    </message>
    <message>
        <source>möglich</source>
        <translation>possible</translation>
    </message>
    <message>
        <source>unmöglich</source>
        <translation>impossible</translation>
    </message>
    <message>
        <source>%1 Lösungswege offen</source>
        <translation>%1 solutions open</translation>
    </message>
    <message>
        <source>%1&lt; Lösungswege offen</source>
        <translation>%1&lt; solutions open</translation>
    </message>
</context>
</TS>
