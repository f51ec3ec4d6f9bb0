<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="de_DE">
<context>
    <name>Quarvelo</name>
    <message>
        <source>Schließen</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Strg+S</source>
        <translation>Strg+S</translation>
    </message>
    <message>
        <source>Strg+O</source>
        <translation>Strg+O</translation>
    </message>
    <message>
        <source>Strg+Q</source>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Speichern unter (ini files (*.ini))</source>
        <translation>Speichern unter (ini files (*.ini))</translation>
    </message>
    <message>
        <source>Hinweis</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Ihr letztes Spiel fortsetzen?</source>
        <translation>Ihr letztes Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ja</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>Nein</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>dd.MM.yyyy HH:mm</source>
        <comment>date and time of the file dialog&apos;s date column</comment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>Speichern unter</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Öffnen</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quarvelo</source>
        <translation>Quarvelo</translation>
    </message>
    <message>
        <source>Taste %1</source>
        <translation>Taste %1</translation>
    </message>
    <message>
        <source>Aktuelle Position</source>
        <translation>Aktuelle Position</translation>
    </message>
    <message>
        <source>Unbesetzte Position</source>
        <translation>Unbesetzte Position</translation>
    </message>
    <message>
        <source>Neutrales Element</source>
        <translation>Neutrales Element</translation>
    </message>
    <message>
        <source>Geheimnisvolles Element</source>
        <translation>Geheimnisvolles Element</translation>
    </message>
    <message>
        <source>Neutrales Element (erscheint, wenn</source>
        <translation>Neutrales Element (erscheint, wenn</translation>
    </message>
    <message>
        <source>das gesetzte Element ungültig war)</source>
        <translation>das gesetzte Element ungültig war)</translation>
    </message>
    <message>
        <source>Geheimnisvolles Element (Diesem </source>
        <translation>Geheimnisvolles Element (Diesem </translation>
    </message>
    <message>
        <source>Element sieht man nicht an welcher </source>
        <translation>Element sieht man nicht an welcher </translation>
    </message>
    <message>
        <source>Gruppe es zuzuordnen ist)</source>
        <translation>Gruppe es zuzuordnen ist)</translation>
    </message>
    <message>
        <source>Das Quarvelo starten</source>
        <translation>Das Quarvelo starten</translation>
    </message>
    <message>
        <source>Startet ein neues Spiel</source>
        <translation>Startet ein neues Spiel</translation>
    </message>
    <message>
        <source>&apos;Schritt zurück&apos;</source>
        <translation>&apos;Schritt zurück&apos;</translation>
    </message>
    <message>
        <source>Schritt zurück</source>
        <translation>Schritt zurück</translation>
    </message>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Start</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;Neues Spiel</translation>
    </message>
    <message>
        <source>Spiel &amp;speichern</source>
        <translation>Spiel &amp;speichern</translation>
    </message>
    <message>
        <source>Spiel &amp;laden</source>
        <translation>Spiel &amp;laden</translation>
    </message>
    <message>
        <source>&amp;Ende</source>
        <translation>&amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Bestenliste</source>
        <translation>&amp;Bestenliste</translation>
    </message>
    <message>
        <source>&amp;Regeln</source>
        <translation>&amp;Regeln</translation>
    </message>
    <message>
        <source>&amp;Info</source>
        <translation>&amp;Info</translation>
    </message>
    <message>
        <source>%1 (Taste %2)</source>
        <translation>%1 (Taste %2)</translation>
    </message>
    <message>
        <source>Spiel geladen</source>
        <translation>Spiel geladen</translation>
    </message>
    <message>
        <source>%1 verbleibend</source>
        <translation>%1 verbleibend</translation>
    </message>
    <message>
        <source>Regeln und Hinweise</source>
        <translation>Regeln und Hinweise</translation>
    </message>
    <message>
        <source>1.Regeln</source>
        <translation>1.Regeln</translation>
    </message>
    <message>
        <source>1.1 Die 6 farbigen Runen sind so zu platzieren, dass sie </source>
        <translation>1.1 Die 6 farbigen Runen sind so zu platzieren, dass sie </translation>
    </message>
    <message>
        <source>je Reihe, Spalte und Feld jeweils 1 mal vertreten sind</source>
        <translation>je Reihe, Spalte und Feld jeweils 1 mal vertreten sind</translation>
    </message>
    <message>
        <source>1.2 Eine Ausnahme bildet das neutrale Element, dieses</source>
        <translation>1.2 Eine Ausnahme bildet das neutrale Element, dieses</translation>
    </message>
    <message>
        <source>gilt als 7. Element, nimmt aber eine Sonderstellung ein</source>
        <translation>gilt als 7. Element, nimmt aber eine Sonderstellung ein</translation>
    </message>
    <message>
        <source>1.3 Das Spiel wurde erfolgreich beendet, sofern man alle</source>
        <translation>1.3 Das Spiel wurde erfolgreich beendet, sofern man alle</translation>
    </message>
    <message>
        <source>Runen, mit höchstens einem neutralen Element auf dem</source>
        <translation>Runen, mit höchstens einem neutralen Element auf dem</translation>
    </message>
    <message>
        <source>Spielfeld, platziert hat</source>
        <translation>Spielfeld, platziert hat</translation>
    </message>
    <message>
        <source>2.Hinweise zum Spiel</source>
        <translation>2.Hinweise zum Spiel</translation>
    </message>
    <message>
        <source>2.1 Ein neutrales Element wird platziert, wenn eine der 6 </source>
        <translation>2.1 Ein neutrales Element wird platziert, wenn eine der 6 </translation>
    </message>
    <message>
        <source>farbigen Runen in einer Reihe, Spalte oder einem Feld</source>
        <translation>farbigen Runen in einer Reihe, Spalte oder einem Feld</translation>
    </message>
    <message>
        <source>doppelt auftritt</source>
        <translation>doppelt auftritt</translation>
    </message>
    <message>
        <source>2.2 Das geheimnisvolle Element maskiert eine zufällige</source>
        <translation>2.2 Das geheimnisvolle Element maskiert eine zufällige</translation>
    </message>
    <message>
        <source>Rune und nimmt dessen Wertigkeit an</source>
        <translation>Rune und nimmt dessen Wertigkeit an</translation>
    </message>
    <message>
        <source>Bestenliste</source>
        <translation>Bestenliste</translation>
    </message>
    <message>
        <source>Die Top 5 des Quarvelos</source>
        <translation>Die Top 5 des Quarvelos</translation>
    </message>
    <message>
        <source>Nr / Zeit</source>
        <translation>Nr / Zeit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>eintragen</source>
        <translation>eintragen</translation>
    </message>
    <message>
        <source>Neues Spiel</source>
        <translation>Neues Spiel</translation>
    </message>
    <message>
        <source>Wählen sie den Schwierigkeitsgrad aus!</source>
        <translation>Wählen sie den Schwierigkeitsgrad aus!</translation>
    </message>
    <message>
        <source>Schwierigkeitsgrad</source>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>Einfach    | Lösungen &gt; 10&apos;000</source>
        <translation>Einfach    | Lösungen &gt; 10&apos;000</translation>
    </message>
    <message>
        <source>Einfach, mehr als 10.000 Lösungen</source>
        <translation>Einfach, mehr als 10.000 Lösungen</translation>
    </message>
    <message>
        <source>Klassisch | Keine Vorgabe</source>
        <translation>Klassisch | Keine Vorgabe</translation>
    </message>
    <message>
        <source>Klassisch, keine Vorgabe</source>
        <translation>Klassisch, keine Vorgabe</translation>
    </message>
    <message>
        <source>Schwer    | Lösungen &lt; 500</source>
        <translation>Schwer    | Lösungen &lt; 500</translation>
    </message>
    <message>
        <source>Schwer, weniger als 500 Lösungen</source>
        <translation>Schwer, weniger als 500 Lösungen</translation>
    </message>
    <message>
        <source>Bestätigen</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Programmierer:</source>
        <translation>Programmierer:</translation>
    </message>
    <message>
        <source>Quarvelo-Team</source>
        <translation>Quarvelo-Team</translation>
    </message>
    <message>
        <source>Erstellungsgrund:</source>
        <translation>Erstellungsgrund:</translation>
    </message>
    <message>
        <source>Freude am Knobeln</source>
        <translation>Freude am Knobeln</translation>
    </message>
    <message>
        <source>Schule:</source>
        <translation>Schule:</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Klassenstufe:</source>
        <translation>Klassenstufe:</translation>
    </message>
    <message>
        <source>Fertigstellung:</source>
        <translation>Fertigstellung:</translation>
    </message>
    <message>
        <source>2026</source>
        <translation>2026</translation>
    </message>
    <message>
        <source>Spielidee:</source>
        <translation>Spielidee:</translation>
    </message>
    <message>
        <source>Klassisches Runen-Rätsel</source>
        <translation>Klassisches Runen-Rätsel</translation>
    </message>
    <message>
        <source>leer</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Rune %1</source>
        <translation>Rune %1</translation>
    </message>
    <message>
        <source>Feld %1, Reihe %2, Spalte %3: %4</source>
        <translation>Feld %1, Reihe %2, Spalte %3: %4</translation>
    </message>
    <message>
        <source>Feld %1, Reihe %2, Spalte %3: %4, markiert</source>
        <translation>Feld %1, Reihe %2, Spalte %3: %4, markiert</translation>
    </message>
    <message>
        <source>Feld %1, Reihe %2, Spalte %3: %4, hervorgehoben</source>
        <translation>Feld %1, Reihe %2, Spalte %3: %4, hervorgehoben</translation>
    </message>
    <message>
        <source>Feld %1, Reihe %2, Spalte %3: %4, markiert, hervorgehoben</source>
        <translation>Feld %1, Reihe %2, Spalte %3: %4, markiert, hervorgehoben</translation>
    </message>
    <message>
        <source>Rune %1 gesetzt.</source>
        <translation>Rune %1 gesetzt.</translation>
    </message>
    <message>
        <source>Neutrales Element gesetzt.</source>
        <translation>Neutrales Element gesetzt.</translation>
    </message>
    <message>
        <source>Rune %1 ungültig: Neutrales Element.</source>
        <translation>Rune %1 ungültig: Neutrales Element.</translation>
    </message>
    <message>
        <source>Rune %1 ungültig: Neutrales Element. Gleiche Rune in %2.</source>
        <translation>Rune %1 ungültig: Neutrales Element. Gleiche Rune in %2.</translation>
    </message>
    <message>
        <source>Reihe %1, Spalte %2</source>
        <translation>Reihe %1, Spalte %2</translation>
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
        <translation>Schritt zurück, noch %1</translation>
    </message>
    <message>
        <source>Neues Spiel, Einfach</source>
        <translation>Neues Spiel, Einfach</translation>
    </message>
    <message>
        <source>Neues Spiel, Klassisch</source>
        <translation>Neues Spiel, Klassisch</translation>
    </message>
    <message>
        <source>Neues Spiel, Schwer</source>
        <translation>Neues Spiel, Schwer</translation>
    </message>
    <message>
        <source>Eingetragen auf Platz %1</source>
        <translation>Eingetragen auf Platz %1</translation>
    </message>
    <message>
        <source>Nicht unter den besten fünf</source>
        <translation>Nicht unter den besten fünf</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Spielstand angelegt</source>
        <translation>Spielstand angelegt</translation>
    </message>
    <message>
        <source>Fehler beim Lesen / Öffnen der Bestenliste</source>
        <translation>Fehler beim Lesen / Öffnen der Bestenliste</translation>
    </message>
    <message>
        <source>Speichern zur Zeit nicht möglich.</source>
        <translation>Speichern zur Zeit nicht möglich.</translation>
    </message>
    <message>
        <source>Spiel erfolgreich gesichert.</source>
        <translation>Spiel erfolgreich gesichert.</translation>
    </message>
    <message>
        <source>Das Spiel konnte nicht gespeichert werden.
<byte value="xd"/>%1</source>
        <translation>Das Spiel konnte nicht gespeichert werden.
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Der Spielstand konnte nicht geladen werden.
<byte value="xd"/>%1</source>
        <translation>Der Spielstand konnte nicht geladen werden.
<byte value="xd"/>%1</translation>
    </message>
    <message>
        <source>Die Datei ist kein vollständiger Spielstand.</source>
        <translation>Die Datei ist kein vollständiger Spielstand.</translation>
    </message>
    <message>
        <source>Das geheimnisvolle Element steht auf keinem Feld.</source>
        <translation>Das geheimnisvolle Element steht auf keinem Feld.</translation>
    </message>
    <message>
        <source>Die Spielzeit ist ungültig.</source>
        <translation>Die Spielzeit ist ungültig.</translation>
    </message>
    <message>
        <source>Der Spielstand enthält mehr als eine aktuelle Position.</source>
        <translation>Der Spielstand enthält mehr als eine aktuelle Position.</translation>
    </message>
    <message>
        <source>Eine Rune kommt öfter als sechsmal vor.</source>
        <translation>Eine Rune kommt öfter als sechsmal vor.</translation>
    </message>
    <message>
        <source>Der Spielstand enthält zu viele neutrale Elemente.</source>
        <translation>Der Spielstand enthält zu viele neutrale Elemente.</translation>
    </message>
    <message>
        <source>Der Spielstand enthält zu viele neutrale Elemente und freie Felder.</source>
        <translation>Der Spielstand enthält zu viele neutrale Elemente und freie Felder.</translation>
    </message>
    <message>
        <source>Sie haben ihr Spiel nicht beendet,
<byte value="xd"/>möchten sie es speichern?</source>
        <translation>Sie haben ihr Spiel nicht beendet,
<byte value="xd"/>möchten sie es speichern?</translation>
    </message>
    <message>
        <source>Bitte Überprüfen sie ob das Programm
<byte value="xd"/>die erforderlichen Berechtigungen besitzt.</source>
        <translation>Bitte Überprüfen sie ob das Programm
<byte value="xd"/>die erforderlichen Berechtigungen besitzt.</translation>
    </message>
    <message>
        <source>&quot;Schritt zurück&quot; verbleibend: %1</source>
        <translation>&quot;Schritt zurück&quot; verbleibend: %1</translation>
    </message>
    <message>
        <source>Schade...leider nicht erfolgreich gelöst!</source>
        <translation>Schade...leider nicht erfolgreich gelöst!</translation>
    </message>
    <message numerus="yes">
        <source>Du löst das Quarvelo in %n Minute(n) und %2.</source>
        <translation>
            <numerusform>Du löst das Quarvelo in %n Minute und %2.</numerusform>
            <numerusform>Du löst das Quarvelo in %n Minuten und %2.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n Sekunden</source>
        <translation>
            <numerusform>%n Sekunden</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Legende</source>
        <translation>Legende</translation>
    </message>
    <message>
        <source>Eine neue Version ist bereit.</source>
        <translation>Eine neue Version ist bereit.</translation>
    </message>
    <message>
        <source>Neu laden</source>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>%1. frei</source>
        <translation>%1. frei</translation>
    </message>
    <message>
        <source>Unter diesem Namen kann die Seite nicht speichern.</source>
        <translation>Unter diesem Namen kann die Seite nicht speichern.</translation>
    </message>
    <message>
        <source>Ein Dateiname hat höchstens 200 Zeichen, keine Zeichen wie / : * ? &quot; &lt; &gt; | und keinen Punkt am Anfang oder Ende.</source>
        <translation>Ein Dateiname hat höchstens 200 Zeichen, keine Zeichen wie / : * ? &quot; &lt; &gt; | und keinen Punkt am Anfang oder Ende.</translation>
    </message>
    <message>
        <source>Ihr Spiel ist aufbewahrt. Sie können den Tab jetzt schließen.</source>
        <translation>Ihr Spiel ist aufbewahrt. Sie können den Tab jetzt schließen.</translation>
    </message>
    <message>
        <source>Sie können den Tab jetzt schließen.</source>
        <translation>Sie können den Tab jetzt schließen.</translation>
    </message>
    <message>
        <source>Die Datei ist kein Spielstand von Quarvelo.</source>
        <translation>Die Datei ist kein Spielstand von Quarvelo.</translation>
    </message>
    <message>
        <source>&apos;Schritt zurück&apos; verbleibend: </source>
        <translation>&apos;Schritt zurück&apos; verbleibend: </translation>
    </message>
    <message>
        <source>möglich</source>
        <translation>möglich</translation>
    </message>
    <message>
        <source>unmöglich</source>
        <translation>unmöglich</translation>
    </message>
    <message>
        <source>%1 Lösungswege offen</source>
        <translation>%1 Lösungswege offen</translation>
    </message>
    <message>
        <source>%1&lt; Lösungswege offen</source>
        <translation>%1&lt; Lösungswege offen</translation>
    </message>
</context>
</TS>
