<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Language</name>
    <message>
        <source>Lingua per questa esecuzione: it o en (senza: quella delle impostazioni, o quella del sistema).</source>
        <translation>Language for this run: it or en (without: the one chosen in the settings, else the system's).</translation>
    </message>
    <message>
        <source>--lang: la lingua può essere it o en, non "%1"</source>
        <translation>--lang: the language must be it or en, not "%1"</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Usa &lt;CARTELLA&gt; come cartella del programma (creata se manca).</source>
        <translation>Use &lt;DIR&gt; as the program folder (created when missing).</translation>
    </message>
    <message>
        <source>CARTELLA</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>Legge il wafer strumentato Termodisco, ne mostra le temperature e le registra.
La cartella del programma contiene calorvue.par, nomachine.txt, dati/ e ports/:
la cartella dell'eseguibile, o ~/.local/share/Calorvue per un programma installato.</source>
        <translation>Reads the Termodisco instrumented wafer, shows its temperatures and records them.
The program folder holds calorvue.par, nomachine.txt, dati/ and ports/: the
executable's folder, or ~/.local/share/Calorvue for an installed program.</translation>
    </message>
</context>
<context>
    <name>calorvue::LanguageSettingBox</name>
    <message>
        <source>Lingua:</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>automatico</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Lingua</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Automatico segue la lingua del sistema; si applica al prossimo avvio del programma</source>
        <translation>Automatic follows the system's language; applies at the next start of the program</translation>
    </message>
    <message>
        <source>si applica al prossimo avvio</source>
        <translation>applies at the next start</translation>
    </message>
</context>
</TS>
