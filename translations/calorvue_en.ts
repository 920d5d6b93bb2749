<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>HeadlessRecorder</name>
    <message>
        <source>collegamento con lo strumento perso; nuovo tentativo ogni %1 s per al massimo %2 s</source>
        <translation>link to the instrument lost; retrying every %1 s for up to %2 s</translation>
    </message>
    <message>
        <source>collegamento con lo strumento ripristinato</source>
        <translation>link to the instrument restored</translation>
    </message>
</context>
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
    <name>RecordOptions</name>
    <message>
        <source>Uso: calorvue-record [--dir CARTELLA] [--port N|PERCORSO] [--period INDICE] [--config NOME]
                     [--cycles N] [--seconds S] [--reconnect SECONDI] [--alarm REGOLA]...
                     [--db URL] [--lang it|en] [--help] [--version]
</source>
        <translation>Usage: calorvue-record [--dir DIR] [--port N|PATH] [--period INDEX] [--config NAME]
                       [--cycles N] [--seconds S] [--reconnect SECONDS] [--alarm RULE]...
                       [--db URL] [--lang it|en] [--help] [--version]
</translation>
    </message>
    <message>
        <source>
Legge lo strumento Termodisco e registra ogni ciclo in un nuovo file CSV in
CARTELLA/dati/logfiles; stampa ogni riga della registrazione sull'uscita standard,
il percorso della registrazione e ogni messaggio d'errore sull'errore standard.

  --dir CARTELLA     cartella del programma, creata se manca (predefinita: quella
                     dell'eseguibile, o ~/.local/share/Calorvue per un programma
                     installato); impostazioni da CARTELLA/calorvue.par, offset da
                     CARTELLA/dati/offset.tcr
  --port N|PERCORSO  porta COM da 1 a 16 (CARTELLA/ports/COMn se c'è, altrimenti
                     /dev/ttyS&lt;n-1&gt;), o il percorso di un dispositivo seriale
  --period INDICE    indice del periodo di campionamento da 1 a 9 (0,5 s ... 10 min)
  --config NOME      nome della configurazione (un file in CARTELLA/dati/configs,
                     o "(nessuna)")
  --cycles N         si ferma dopo N cicli registrati
  --seconds S        si ferma dopo S secondi
  --reconnect SECONDI  se il collegamento con lo strumento si perde, la registrazione
                     resta aperta e il programma riprova ogni 2 s a riaprire la porta
                     e a trovare lo strumento, per al massimo SECONDI secondi;
                     senza, un collegamento perso termina la sessione
  --alarm REGOLA     una regola d'allarme TIPO:CH:LIMITE[:ISTERESI[:RITARDO]] (TIPO high,
                     low, deviation, ramp o range; CH da 1 a 16 o *), ripetibile; senza,
                     le regole di CARTELLA/allarmi.par. Gli allarmi e la loro fine vanno
                     sull'errore standard quando accadono e nel file degli eventi della
                     registrazione (SY_..._eventi.csv accanto a essa)
  --db URL           l'archivio in cui entra la registrazione finita (sqlite:PERCORSO o
                     postgresql://UTENTE@HOST:PORTA/DB; predefinito: l'archivio delle
                     impostazioni, altrimenti CARTELLA/dati/archivio.sqlite), giudicata
                     con la ricetta di CARTELLA/ricetta.par
  --lang it|en       lingua dei messaggi (predefinita: quella delle impostazioni,
                     altrimenti quella del sistema)
  --help             mostra questo testo; --version: mostra la versione

Con periodi da 1 s in su la registrazione parte dalla seconda lettura (la prima
viene subito, la seconda due periodi dopo), così TIME dice gli intervalli veri.
TIME è il tempo in cui ogni lettura è stata fatta: dopo una pausa (programma
fermato, PC sospeso, strumento lento, collegamento perso) salta i periodi senza
lettura invece di riempirli.
Le opzioni valgono al posto del file dei parametri senza salvarlo. SIGINT, SIGTERM
e SIGHUP (terminale chiuso) chiudono la registrazione con il suo piè di pagina.
Le righe che l'uscita standard non accetta subito (un lettore fermo) non vengono
stampate, ma sono tutte nella registrazione.

Uscita: 0 fatto, 1 uso errato, 2 cartella del programma, offset o configurazione
rifiutati, 3 porta non aperta o strumento non trovato, 4 sessione terminata da un
errore di comunicazione, 5 registrazione non riuscita.
</source>
        <translation>
Reads the Termodisco instrument and records every cycle to a new CSV file in
DIR/dati/logfiles; prints every row of the recording on standard output, and the
recording's path and every error message on standard error.

  --dir DIR          program folder, created when missing (default: the executable's
                     folder, or ~/.local/share/Calorvue for an installed program);
                     settings from DIR/calorvue.par, offsets from DIR/dati/offset.tcr
  --port N|PATH      COM port 1 to 16 (DIR/ports/COMn if present, else /dev/ttyS&lt;n-1&gt;),
                     or the path of a serial device
  --period INDEX     sampling period index 1 to 9 (0.5 s ... 10 min)
  --config NAME      configuration name (a file in DIR/dati/configs, or "(nessuna)")
  --cycles N         stops after N recorded cycles
  --seconds S        stops after S seconds
  --reconnect SECONDS  when the link to the instrument is lost, the recording stays
                     open and the program retries every 2 s to reopen the port and
                     find the instrument, for up to SECONDS seconds; without it, a
                     lost link ends the session
  --alarm RULE       an alarm rule KIND:CH:LIMIT[:HYST[:DELAY]] (KIND high, low,
                     deviation, ramp or range; CH 1 to 16 or *), repeatable; without it,
                     the rules of DIR/allarmi.par. Alarms and their clearing go to
                     standard error as they happen and to the recording's events file
                     (SY_..._eventi.csv beside it)
  --db URL           the archive the finished recording goes into (sqlite:PATH or
                     postgresql://USER@HOST:PORT/DB; default: the archive in the
                     settings, else DIR/dati/archivio.sqlite), judged against the
                     recipe in DIR/ricetta.par
  --lang it|en       language of the messages (default: the one in the settings,
                     else the system's)
  --help             shows this text; --version: shows the version

With periods of 1 s and longer the recording starts at the second reading (the first
comes at once, the second two periods later), so that TIME shows the true intervals.
TIME is when each reading was taken: after a pause (program stopped, PC suspended,
slow instrument, lost link) it skips the periods without a reading instead of
filling them.
The options apply instead of the parameter file without saving it. SIGINT, SIGTERM
and SIGHUP (terminal closed) close the recording with its footer.
Rows that standard output does not take at once (a stalled reader) are not printed,
but they are all in the recording.

Exit: 0 done, 1 wrong usage, 2 program folder, offsets or configuration refused,
3 port not opened or instrument not found, 4 session ended by a communication
error, 5 recording failed.
</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>manca il valore di %1 (vedi --help)</source>
        <translation>%1 needs a value (see --help)</translation>
    </message>
    <message>
        <source>valore non valido per %1: %2 (vedi --help)</source>
        <translation>invalid value for %1: %2 (see --help)</translation>
    </message>
</context>
<context>
    <name>ReportOptions</name>
    <message>
        <source>Uso: calorvue-report [--setpoint S --band B [--hold H]] [--max-range R] [--max-3sigma X]
                     [--from T] [--to T] [--ramp-window W] [--reference FILE.csv]
                     [--config NOME] [--dir CARTELLA] [--per-row]
                     [--pdf FILE.pdf] [--chart-png FILE.png] [--map-png FILE.png] [--quiet]
                     [--calibrate T [--offsets FILE] [--write-offsets FILE]]
                     [--alarm TIPO:CANALE:LIMITE[:ISTERESI[:RITARDO]]]... [--lang it|en]
                     REGISTRAZIONE.csv
Stampa le cifre di uniformità della registrazione come oggetto JSON; con --pdf,
--chart-png e --map-png scrive anche il rapporto PDF e le immagini del grafico e della mappa.
--alarm (ripetibile) valuta le regole di allarme sulla registrazione; gli eventi del file
_eventi.csv accanto alla registrazione sono sempre riportati.
--calibrate T calcola i nuovi offset da una stasi alla temperatura nota T (gli offset in
vigore da --offsets o da dati/offset.tcr); --write-offsets li scrive nel formato di offset.tcr.
Uscita: 0 rapporto fatto (conforme o senza criteri), 3 non conforme,
        1 uso errato o file di uscita non scritto, 2 registrazione illeggibile.
</source>
        <translation>Usage: calorvue-report [--setpoint S --band B [--hold H]] [--max-range R] [--max-3sigma X]
                       [--from T] [--to T] [--ramp-window W] [--reference FILE.csv]
                       [--config NAME] [--dir DIR] [--per-row]
                       [--pdf FILE.pdf] [--chart-png FILE.png] [--map-png FILE.png] [--quiet]
                       [--calibrate T [--offsets FILE] [--write-offsets FILE]]
                       [--alarm KIND:CHANNEL:LIMIT[:HYST[:DELAY]]]... [--lang it|en]
                       RECORDING.csv
Prints the recording's uniformity figures as a JSON object; with --pdf, --chart-png
and --map-png it also writes the PDF report and the pictures of the chart and the map.
--alarm (repeatable) evaluates alarm rules over the recording; the events of the
_eventi.csv file beside the recording are always reported.
--calibrate T computes new offsets from a soak at the known temperature T (the offsets
in force from --offsets or dati/offset.tcr); --write-offsets writes them in offset.tcr's format.
Exit: 0 report done (pass or no criteria), 3 fail,
      1 wrong usage or output file not written, 2 recording unreadable.
</translation>
    </message>
    <message>
        <source>manca il valore di %1</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>valore non numerico per %1: %2</source>
        <translation>not a number for %1: %2</translation>
    </message>
    <message>
        <source>--ramp-window deve essere maggiore di 0</source>
        <translation>--ramp-window must be greater than 0</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>manca la registrazione</source>
        <translation>no recording given</translation>
    </message>
    <message>
        <source>una sola registrazione, non %1</source>
        <translation>one recording only, not %1</translation>
    </message>
    <message>
        <source>--setpoint e --band vanno dati insieme</source>
        <translation>--setpoint and --band go together</translation>
    </message>
    <message>
        <source>--hold vale solo con --setpoint e --band</source>
        <translation>--hold applies only with --setpoint and --band</translation>
    </message>
    <message>
        <source>--band deve essere maggiore di 0</source>
        <translation>--band must be greater than 0</translation>
    </message>
    <message>
        <source>--hold non può essere negativo</source>
        <translation>--hold cannot be negative</translation>
    </message>
    <message>
        <source>i limiti --max-range e --max-3sigma non possono essere negativi</source>
        <translation>the --max-range and --max-3sigma limits cannot be negative</translation>
    </message>
    <message>
        <source>--from (%1) viene dopo --to (%2)</source>
        <translation>--from (%1) comes after --to (%2)</translation>
    </message>
    <message>
        <source>--offsets e --write-offsets valgono solo con --calibrate</source>
        <translation>--offsets and --write-offsets apply only with --calibrate</translation>
    </message>
    <message>
        <source>%1 e %2 indicano lo stesso file: %3</source>
        <translation>%1 and %2 name the same file: %3</translation>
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
