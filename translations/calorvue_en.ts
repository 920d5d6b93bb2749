<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AlarmRule</name>
    <message>
        <source>Regola «%1» rifiutata: %2</source>
        <translation>Rule «%1» refused: %2</translation>
    </message>
    <message>
        <source>regola vuota</source>
        <translation>empty rule</translation>
    </message>
    <message>
        <source>tipo sconosciuto «%1» (high, low, deviation, ramp, range)</source>
        <translation>unknown kind «%1» (high, low, deviation, ramp, range)</translation>
    </message>
    <message>
        <source>canale mancante (1..16 o *)</source>
        <translation>channel missing (1..16 or *)</translation>
    </message>
    <message>
        <source>canale «%1» fuori da 1..16</source>
        <translation>channel «%1» outside 1..16</translation>
    </message>
    <message>
        <source>range vale per tutta la fetta: canale *</source>
        <translation>range applies to the whole wafer: channel *</translation>
    </message>
    <message>
        <source>LIMITE mancante</source>
        <translation>LIMIT missing</translation>
    </message>
    <message>
        <source>LIMITE «%1» non è un numero</source>
        <translation>LIMIT «%1» is not a number</translation>
    </message>
    <message>
        <source>ISTERESI «%1» non è un numero</source>
        <translation>HYST «%1» is not a number</translation>
    </message>
    <message>
        <source>ISTERESI negativa</source>
        <translation>negative HYST</translation>
    </message>
    <message>
        <source>RITARDO «%1» non è un numero</source>
        <translation>DELAY «%1» is not a number</translation>
    </message>
    <message>
        <source>RITARDO negativo</source>
        <translation>negative DELAY</translation>
    </message>
    <message>
        <source>troppi campi (TIPO:CANALE:LIMITE[:ISTERESI[:RITARDO]])</source>
        <translation>too many fields (KIND:CHANNEL:LIMIT[:HYST[:DELAY]])</translation>
    </message>
    <message>
        <source>Temperatura%1 oltre %2 °C</source>
        <translation>Temperature%1 above %2 °C</translation>
    </message>
    <message>
        <source>Temperatura%1 sotto %2 °C</source>
        <translation>Temperature%1 below %2 °C</translation>
    </message>
    <message>
        <source>Scarto dalla media%1 oltre %2 °C</source>
        <translation>Deviation from mean%1 above %2 °C</translation>
    </message>
    <message>
        <source>Pendenza%1 oltre %2 °C/min</source>
        <translation>Ramp rate%1 above %2 °C/min</translation>
    </message>
    <message>
        <source>Escursione della fetta oltre %1 °C</source>
        <translation>Wafer range above %1 °C</translation>
    </message>
</context>
<context>
    <name>AlarmRulesFile</name>
    <message>
        <source>Regole di allarme non lette da %1 (%2): nessun allarme in uso. Il file resta com&apos;è finché le regole non vengono salvate.</source>
        <translation>Alarm rules not read from %1 (%2): no alarms in use. The file stays as it is until the rules are saved.</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>non è un file</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation>file too large</translation>
    </message>
</context>
<context>
    <name>Archive</name>
    <message>
        <source>archivio %1: %2</source>
        <extracomment>About the archive (mostly a failure of it): %1 its location, %2 the text. The words before %1 mark a failure of the archive (a command&apos;s exit status depends on them).</extracomment>
        <translation>archive %1: %2</translation>
    </message>
    <message>
        <source>manca il driver %1 (pacchetto %2)</source>
        <translation>driver %1 missing (package %2)</translation>
    </message>
    <message>
        <source>la cartella %1 non esiste</source>
        <translation>folder %1 does not exist</translation>
    </message>
    <message>
        <source>è una cartella</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>è stato fatto da un programma più recente (schema versione %1; questo programma conosce fino alla versione %2); non viene toccato</source>
        <translation>was made by a newer program (schema version %1; this program knows up to version %2); left untouched</translation>
    </message>
    <message>
        <source>aggiornamento dello schema alla versione %1: %2</source>
        <translation>schema upgrade to version %1: %2</translation>
    </message>
</context>
<context>
    <name>ArchiveCommandLine</name>
    <message>
        <source>Uso: calorvue-archive [--db URL] [--dir CARTELLA] [--lang it|en] COMANDO ...
  import [--setpoint S --band B [--hold H]] [--max-range R] [--max-3sigma X]
         [--wafer W] [--station S] [--lot L] [--comment C] PERCORSO...
         archivia le registrazioni (file, o cartelle in cui cercare SY_*.csv)
  list [--equipment E] [--configuration C] [--since AAAA-MM-GG] [--until AAAA-MM-GG]
       [--verdict pass|fail|none]           elenca le prove
  spc --equipment E --figure F [--baseline b] [--configuration C]
      [--baseline-from SHA256] [--chart-png FILE.png]
         carta di controllo della cifra F (valori singoli e escursione mobile)
  exclude SHA256 --reason TESTO | include SHA256
         lascia fuori (o riprende) una prova nelle carte di controllo
  delete SHA256                             toglie la prova dall&apos;archivio (mai il file)
  export SHA256 CARTELLA                    riscrive la registrazione (e i suoi eventi)
Cifre: three_sigma_max, range_max, nonuniformity_pct_max, mean, mean_offset,
       stable_from_s, overshoot, max_ramp_c_per_min, channel_offset:N (N = 1..16).
L&apos;archivio: --db sqlite:PERCORSO o postgresql://UTENTE@HOST:PORTA/DATABASE; senza --db
quello delle impostazioni, altrimenti sqlite:CARTELLA/dati/archivio.sqlite. La password di
PostgreSQL non va nell&apos;indirizzo: ~/.pgpass, PGPASSFILE o PGPASSWORD.
Stampa un oggetto JSON. Uscita: 0 fatto, 3 spc fatto con almeno un punto fuori regola,
        1 uso errato o file di uscita non scritto, 2 archivio non apribile o più recente.
</source>
        <translation>Usage: calorvue-archive [--db URL] [--dir DIR] [--lang it|en] COMMAND ...
  import [--setpoint S --band B [--hold H]] [--max-range R] [--max-3sigma X]
         [--wafer W] [--station S] [--lot L] [--comment C] PATH...
         archives the recordings (files, or folders searched for SY_*.csv)
  list [--equipment E] [--configuration C] [--since YYYY-MM-DD] [--until YYYY-MM-DD]
       [--verdict pass|fail|none]           lists the runs
  spc --equipment E --figure F [--baseline b] [--configuration C]
      [--baseline-from SHA256] [--chart-png FILE.png]
         control chart of figure F (individuals and moving range)
  exclude SHA256 --reason TEXT | include SHA256
         leaves a run out of (or takes it back into) the control charts
  delete SHA256                             removes the run from the archive (never the file)
  export SHA256 DIR                         writes the recording (and its events) back
Figures: three_sigma_max, range_max, nonuniformity_pct_max, mean, mean_offset,
         stable_from_s, overshoot, max_ramp_c_per_min, channel_offset:N (N = 1..16).
The archive: --db sqlite:PATH or postgresql://USER@HOST:PORT/DATABASE; without --db
the one in the settings, else sqlite:DIR/dati/archivio.sqlite. PostgreSQL&apos;s password
does not go in the address: ~/.pgpass, PGPASSFILE or PGPASSWORD.
Prints a JSON object. Exit: 0 done, 3 spc done with at least one point breaking a rule,
      1 wrong usage or output file not written, 2 archive cannot be opened or is newer.
</translation>
    </message>
    <message>
        <source>manca il valore di %1</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>%1 vuole una data AAAA-MM-GG: %2</source>
        <translation>%1 needs a date YYYY-MM-DD: %2</translation>
    </message>
    <message>
        <source>--baseline vuole un numero intero maggiore di 0: %1</source>
        <translation>--baseline needs a whole number greater than 0: %1</translation>
    </message>
    <message>
        <source>opzione sconosciuta: %1</source>
        <translation>unknown option: %1</translation>
    </message>
    <message>
        <source>manca il comando (import, list, spc, exclude, include, delete, export)</source>
        <translation>no command given (import, list, spc, exclude, include, delete, export)</translation>
    </message>
    <message>
        <source>%1: manca %2</source>
        <translation>%1: needs %2</translation>
    </message>
    <message>
        <source>%1: troppi argomenti</source>
        <translation>%1: too many arguments</translation>
    </message>
    <message>
        <source>import: manca il percorso delle registrazioni</source>
        <translation>import: no path of recordings given</translation>
    </message>
    <message>
        <source>--verdict vuole pass, fail o none: %1</source>
        <translation>--verdict takes pass, fail or none: %1</translation>
    </message>
    <message>
        <source>spc: servono --equipment e --figure</source>
        <translation>spc: needs --equipment and --figure</translation>
    </message>
    <message>
        <source>spc: cifra sconosciuta: %1</source>
        <translation>spc: unknown figure: %1</translation>
    </message>
    <message>
        <source>lo SHA-256 della prova</source>
        <translation>the run&apos;s SHA-256</translation>
    </message>
    <message>
        <source>exclude: serve --reason con il motivo</source>
        <translation>exclude: needs --reason with the reason</translation>
    </message>
    <message>
        <source>lo SHA-256 della prova e la cartella</source>
        <translation>the run&apos;s SHA-256 and the folder</translation>
    </message>
    <message>
        <source>comando sconosciuto: %1</source>
        <translation>unknown command: %1</translation>
    </message>
    <message>
        <source>%1: opzione di un altro comando</source>
        <translation>%1: an option of another command</translation>
    </message>
</context>
<context>
    <name>ArchiveLocation</name>
    <message>
        <source>manca il percorso del file SQLite</source>
        <translation>the SQLite file&apos;s path is missing</translation>
    </message>
    <message>
        <source>indirizzo non riconosciuto (sqlite:PERCORSO o postgresql://UTENTE@HOST:PORTA/DATABASE)</source>
        <translation>address not recognised (sqlite:PATH or postgresql://USER@HOST:PORT/DATABASE)</translation>
    </message>
    <message>
        <source>indirizzo PostgreSQL non valido</source>
        <translation>invalid PostgreSQL address</translation>
    </message>
    <message>
        <source>manca il nome del database (postgresql://UTENTE@HOST:PORTA/DATABASE)</source>
        <translation>the database name is missing (postgresql://USER@HOST:PORT/DATABASE)</translation>
    </message>
</context>
<context>
    <name>ArchivePage</name>
    <message>
        <source>dd/MM/yyyy</source>
        <extracomment>A date box&apos;s format (QDate::toString), as the run table&apos;s dates</extracomment>
        <translation>yyyy-MM-dd</translation>
    </message>
    <message>
        <source>3σ max</source>
        <translation>Max 3σ</translation>
    </message>
    <message>
        <source>Escursione max</source>
        <translation>Max range</translation>
    </message>
    <message>
        <source>Non uniformità % max</source>
        <translation>Max non-uniformity %</translation>
    </message>
    <message>
        <source>Media di uniformità</source>
        <translation>Uniformity mean</translation>
    </message>
    <message>
        <source>Scarto dal setpoint</source>
        <translation>Offset from setpoint</translation>
    </message>
    <message>
        <source>Stabile da (s)</source>
        <translation>Stable from (s)</translation>
    </message>
    <message>
        <source>Sovraelongazione</source>
        <translation>Overshoot</translation>
    </message>
    <message>
        <source>Rampa max (°C/min)</source>
        <translation>Max ramp (°C/min)</translation>
    </message>
    <message>
        <source>Scarto del canale %1</source>
        <translation>Channel %1 offset</translation>
    </message>
</context>
<context>
    <name>ArchiveProbe</name>
    <message>
        <source>la cartella %1 non esiste</source>
        <translation>folder %1 does not exist</translation>
    </message>
    <message>
        <source>non c&apos;è ancora; sarà creato con la prima prova</source>
        <translation>not there yet; it will be created with the first run</translation>
    </message>
    <message>
        <source>1 prova</source>
        <translation>1 run</translation>
    </message>
    <message>
        <source>%1 prove</source>
        <translation>%1 runs</translation>
    </message>
</context>
<context>
    <name>ArchiveRuns</name>
    <message>
        <source>la base indicata non è nell&apos;archivio: %1</source>
        <translation>the given baseline is not in the archive: %1</translation>
    </message>
    <message>
        <source>nessuna prova con SHA-256 %1 nell&apos;archivio</source>
        <translation>no run with SHA-256 %1 in the archive</translation>
    </message>
    <message>
        <source>la prova %1 non è dell&apos;apparecchiatura %2</source>
        <translation>run %1 is not of equipment %2</translation>
    </message>
    <message>
        <source>la copia di %1 è danneggiata</source>
        <translation>the copy of %1 is damaged</translation>
    </message>
    <message>
        <source>%1: la cartella non esiste</source>
        <translation>%1: the folder does not exist</translation>
    </message>
    <message>
        <source>%1: esiste già, non viene sostituito</source>
        <translation>%1: already exists, not replaced</translation>
    </message>
    <message>
        <source>è una cartella</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>il file è cambiato durante la lettura</source>
        <translation>the file changed while it was read</translation>
    </message>
</context>
<context>
    <name>ArchiveSettingBox</name>
    <message>
        <source>Archivio</source>
        <translation>Archive</translation>
    </message>
    <message>
        <source>Posizione:</source>
        <translation>Location:</translation>
    </message>
    <message>
        <source>Posizione dell&apos;archivio</source>
        <translation>Archive location</translation>
    </message>
    <message>
        <source>sqlite:PERCORSO oppure postgresql://UTENTE@HOST:PORTA/DB; vuota: l&apos;archivio della cartella del programma. La password va in ~/.pgpass, non qui</source>
        <translation>sqlite:PATH or postgresql://USER@HOST:PORT/DB; empty: the program folder&apos;s archive. The password goes in ~/.pgpass, not here</translation>
    </message>
    <message>
        <source>PROVA</source>
        <translation>TEST</translation>
    </message>
    <message>
        <source>Apre l&apos;archivio indicato e dice quante prove contiene</source>
        <translation>Opens the archive given and says how many runs it holds</translation>
    </message>
    <message>
        <source>La password non si scrive qui: va nel file ~/.pgpass (HOST:PORTA:DB:UTENTE:PASSWORD, permessi 0600)</source>
        <translation>The password is not typed here: it goes in the file ~/.pgpass (HOST:PORT:DB:USER:PASSWORD, permissions 0600)</translation>
    </message>
    <message>
        <source>Prova in corso...</source>
        <translation>Testing...</translation>
    </message>
    <message>
        <source>Esito della prova</source>
        <translation>Test result</translation>
    </message>
</context>
<context>
    <name>Calibration</name>
    <message>
        <source>TC%1: nella finestra i valori variano di %2 °C (più di 1 °C): non è una stasi stabile, scegliere la parte stabile</source>
        <translation>TC%1: the values in the window vary by %2 °C (more than 1 °C): not a steady soak, pick the steady part</translation>
    </message>
    <message>
        <source>TC%1: il nuovo offset %2 °C è fuori da -99,9..99,9</source>
        <translation>TC%1: the new offset %2 °C is outside -99.9..99.9</translation>
    </message>
    <message>
        <source>nessun canale ha valori nella finestra</source>
        <translation>no channel has values in the window</translation>
    </message>
</context>
<context>
    <name>CfgEditor</name>
    <message>
        <source>NUOVA CONFIGURAZIONE</source>
        <translation>NEW CONFIGURATION</translation>
    </message>
    <message>
        <source>MODIFICA CONFIGURAZIONE</source>
        <translation>EDIT CONFIGURATION</translation>
    </message>
    <message>
        <source>DUPLICA CONFIGURAZIONE</source>
        <translation>DUPLICATE CONFIGURATION</translation>
    </message>
</context>
<context>
    <name>CfgFile</name>
    <message>
        <source>La configurazione selezionata non esiste!</source>
        <translation>The selected configuration does not exist!</translation>
    </message>
    <message>
        <source>La configurazione selezionata non è valida!</source>
        <translation>The selected configuration is not valid!</translation>
    </message>
</context>
<context>
    <name>CfgFileWriter</name>
    <message>
        <source>Il tipo di termocoppia non può andare a capo</source>
        <translation>The thermocouple type cannot contain a line break</translation>
    </message>
    <message>
        <source>Il tipo di termocoppia contiene caratteri che il file non può contenere</source>
        <translation>The thermocouple type has characters the file cannot hold</translation>
    </message>
    <message>
        <source>Il tipo di termocoppia non può contenere &quot;TC_TYPE=&quot;</source>
        <translation>The thermocouple type cannot contain &quot;TC_TYPE=&quot;</translation>
    </message>
    <message>
        <source>Il numero di termocoppie va da 1 a 16</source>
        <translation>The number of thermocouples is 1 to 16</translation>
    </message>
    <message>
        <source>TC%1: la posizione va da 1 a 40 (OFF: nessuna)</source>
        <translation>TC%1: the position is 1 to 40 (OFF: none)</translation>
    </message>
    <message>
        <source>TC%1 e TC%2 sono nella stessa posizione %3</source>
        <translation>TC%1 and TC%2 are in the same position %3</translation>
    </message>
    <message>
        <source>Manca il nome della configurazione</source>
        <translation>The configuration name is missing</translation>
    </message>
    <message>
        <source>Il nome non può iniziare o finire con uno spazio</source>
        <translation>The name cannot start or end with a space</translation>
    </message>
    <message>
        <source>&quot;(nessuna)&quot; indica che non si usa una configurazione</source>
        <translation>&quot;(nessuna)&quot; means that no configuration is used</translation>
    </message>
    <message>
        <source>Il nome non può contenere %1</source>
        <translation>The name cannot contain %1</translation>
    </message>
    <message>
        <source>caratteri di controllo</source>
        <translation>control characters</translation>
    </message>
    <message>
        <source>Il nome porterebbe fuori dalla cartella delle configurazioni</source>
        <translation>The name would lead outside the configurations folder</translation>
    </message>
    <message>
        <source>Il nome contiene caratteri che il file dei parametri non può contenere</source>
        <translation>The name has characters the parameter file cannot hold</translation>
    </message>
    <message>
        <source>Esiste già una configurazione con questo nome (%1)</source>
        <translation>A configuration with this name already exists (%1)</translation>
    </message>
    <message>
        <source>Il file è vuoto</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>riga 2: il numero di termocoppie non è da 1 a 16 (&quot;%1&quot;)</source>
        <translation>line 2: the number of thermocouples is not 1 to 16 (&quot;%1&quot;)</translation>
    </message>
    <message>
        <source>riga %1: manca la riga del canale %2</source>
        <translation>line %1: the line of channel %2 is missing</translation>
    </message>
    <message>
        <source>riga %1: &quot;%2&quot; non è &quot;%3&quot; seguito da un numero</source>
        <translation>line %1: &quot;%2&quot; is not &quot;%3&quot; followed by a number</translation>
    </message>
</context>
<context>
    <name>CfgName</name>
    <message>
        <source>(nessuna)</source>
        <translation>(none)</translation>
    </message>
</context>
<context>
    <name>CfgPage</name>
    <message>
        <source>CONFIGURAZIONE</source>
        <translation>CONFIGURATION</translation>
    </message>
    <message>
        <source>Seleziona la configurazione CFG da usare</source>
        <translation>Select the CFG configuration to use</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Descrizione della configurazione selezionata</source>
        <translation>Description of the selected configuration</translation>
    </message>
    <message>
        <source>AGGIORNA   LISTA</source>
        <translation>REFRESH   LIST</translation>
    </message>
    <message>
        <source>NUOVA</source>
        <translation>NEW</translation>
    </message>
    <message>
        <source>MODIFICA</source>
        <translation>EDIT</translation>
    </message>
    <message>
        <source>DUPLICA</source>
        <translation>DUPLICATE</translation>
    </message>
    <message>
        <source>ELIMINA</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>La configurazione %1 è in uso e non si elimina</source>
        <translation>The configuration %1 is in use and cannot be deleted</translation>
    </message>
    <message>
        <source>Eliminare la configurazione %1?</source>
        <translation>Delete the configuration %1?</translation>
    </message>
    <message>
        <source>&quot;(nessuna)&quot; non si modifica: usare NUOVA</source>
        <translation>&quot;(nessuna)&quot; cannot be edited: use NEW</translation>
    </message>
    <message>
        <source>&quot;(nessuna)&quot; non si duplica: usare NUOVA</source>
        <translation>&quot;(nessuna)&quot; cannot be duplicated: use NEW</translation>
    </message>
</context>
<context>
    <name>ChannelAlarm</name>
    <message>
        <source>in allarme</source>
        <translation>in alarm</translation>
    </message>
    <message>
        <source>in allarme, tacitato</source>
        <translation>in alarm, acknowledged</translation>
    </message>
</context>
<context>
    <name>ChannelStatsTable</name>
    <message>
        <source>Minimo, massimo e media di ogni termocoppia dall&apos;inizio della sessione</source>
        <translation>Minimum, maximum and mean of every thermocouple since the session started</translation>
    </message>
    <message>
        <source>MEDIA</source>
        <translation>MEAN</translation>
    </message>
</context>
<context>
    <name>ClosedRecording</name>
    <message>
        <source>registrazione non archiviata: %1</source>
        <translation>recording not archived: %1</translation>
    </message>
    <message>
        <source>%1; archiviata senza ricetta</source>
        <translation>%1; archived without a recipe</translation>
    </message>
</context>
<context>
    <name>ComparePanel</name>
    <message>
        <source>Allineate sull&apos;inizio: la media non attraversa il bordo della banda in entrambe le registrazioni.</source>
        <translation>Aligned on the start: the mean does not cross the band edge in both recordings.</translation>
    </message>
    <message>
        <source>Allineate sull&apos;inizio (nessuna ricetta).</source>
        <translation>Aligned on the start (no recipe).</translation>
    </message>
    <message>
        <source>Allineate dove la media attraversa %1 °C: a %2 nella registrazione, a %3 nel riferimento.</source>
        <translation>Aligned where the mean crosses %1 °C: at %2 in the recording, at %3 in the reference.</translation>
    </message>
    <message>
        <source>Differenza massima: nessun canale con una media in entrambe.</source>
        <translation>Largest difference: no channel with a mean in both.</translation>
    </message>
    <message>
        <source>Differenza massima: %1 °C su %2 (%3 °C)</source>
        <translation>Largest difference: %1 °C on %2 (%3 °C)</translation>
    </message>
    <message>
        <source>Finestra della registrazione: %1.
Finestra del riferimento: %2.</source>
        <translation>Recording window: %1.
Reference window: %2.</translation>
    </message>
    <message>
        <source>Medie per canale: registrazione, riferimento e differenza</source>
        <translation>Means per channel: recording, reference and difference</translation>
    </message>
    <message>
        <source>Registrazione [°C]</source>
        <translation>Recording [°C]</translation>
    </message>
    <message>
        <source>Riferimento [°C]</source>
        <translation>Reference [°C]</translation>
    </message>
    <message>
        <source>Differenza [°C]</source>
        <translation>Difference [°C]</translation>
    </message>
    <message>
        <source>Mappa delle differenze (registrazione − riferimento), °C: «più caldo» è il canale dove la registrazione supera di più il riferimento</source>
        <translation>Map of the differences (recording − reference), °C: “hottest” is the channel where the recording exceeds the reference most</translation>
    </message>
    <message>
        <source>Nessun riferimento: CONFRONTA apre la registrazione con cui confrontare.</source>
        <translation>No reference: COMPARE opens the recording to compare with.</translation>
    </message>
    <message>
        <source>Confronto di %1 con il riferimento %2</source>
        <translation>Comparison of %1 with the reference %2</translation>
    </message>
</context>
<context>
    <name>CsvRecording</name>
    <message>
        <source> (parte della riga rimasta nel file: </source>
        <translation> (part of the row left in the file: </translation>
    </message>
    <message>
        <source>il file di registrazione non esiste più (cancellato o spostato)</source>
        <translation>the recording file no longer exists (deleted or moved)</translation>
    </message>
    <message>
        <source>Troppe registrazioni con lo stesso nome: </source>
        <translation>Too many recordings with the same name: </translation>
    </message>
    <message>
        <source> (rimosso: non conteneva dati)</source>
        <translation> (removed: it held no data)</translation>
    </message>
    <message>
        <source>Nessun file di registrazione aperto</source>
        <translation>No recording file open</translation>
    </message>
    <message>
        <source>nessun file di registrazione aperto</source>
        <translation>no recording file open</translation>
    </message>
</context>
<context>
    <name>DisplayScale</name>
    <message>
        <source>impossibile scrivere %1</source>
        <translation>cannot write %1</translation>
    </message>
</context>
<context>
    <name>DriftChartImage</name>
    <message numerus="yes">
        <source>base: %n prove</source>
        <translation>
            <numerusform>baseline: %n run</numerusform>
            <numerusform>baseline: %n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>LC</source>
        <extracomment>The centre line of a control chart</extracomment>
        <translation>CL</translation>
    </message>
    <message>
        <source>LSC</source>
        <extracomment>The upper control limit</extracomment>
        <translation>UCL</translation>
    </message>
    <message>
        <source>LIC</source>
        <extracomment>The lower control limit</extracomment>
        <translation>LCL</translation>
    </message>
    <message>
        <source>MR</source>
        <extracomment>The mean moving range</extracomment>
        <translation>MR</translation>
    </message>
    <message>
        <source>Escursione mobile</source>
        <translation>Moving range</translation>
    </message>
    <message>
        <source>nessuna prova con questa cifra</source>
        <translation>no run with this figure</translation>
    </message>
    <message>
        <source>immagine non scritta</source>
        <translation>image not written</translation>
    </message>
</context>
<context>
    <name>DriftChartWidget</name>
    <message>
        <source>Nessuna prova da mostrare</source>
        <translation>No runs to show</translation>
    </message>
    <message numerus="yes">
        <source>%n prove, base di %1</source>
        <translation>
            <numerusform>%n run, baseline of %1</numerusform>
            <numerusform>%n runs, baseline of %1</numerusform>
        </translation>
    </message>
    <message>
        <source>linea centrale %1, limite superiore %2, limite inferiore %3</source>
        <translation>centre line %1, upper control limit %2, lower control limit %3</translation>
    </message>
    <message>
        <source>limiti non calcolabili (meno di due prove di base)</source>
        <translation>limits not computable (fewer than two baseline runs)</translation>
    </message>
    <message>
        <source>%1 valore %2 regole %3</source>
        <translation>%1 value %2 rules %3</translation>
    </message>
    <message>
        <source>nessun punto fuori regola</source>
        <translation>no point breaks a rule</translation>
    </message>
    <message numerus="yes">
        <source>%n punti fuori regola: %1</source>
        <translation>
            <numerusform>%n point breaks a rule: %1</numerusform>
            <numerusform>%n points break a rule: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EventMarks</name>
    <message>
        <source>fetta</source>
        <translation>wafer</translation>
    </message>
    <message>
        <source> (limite %1)</source>
        <translation> (limit %1)</translation>
    </message>
    <message>
        <source>a %1</source>
        <translation>to %1</translation>
    </message>
    <message>
        <source>ancora attivo alla fine</source>
        <translation>still active at the end</translation>
    </message>
    <message>
        <source>%1 %2 da %3 %4, picco %5</source>
        <translation>%1 %2 from %3 %4, peak %5</translation>
    </message>
    <message>
        <source>%1 Regola %2</source>
        <translation>%1 Rule %2</translation>
    </message>
</context>
<context>
    <name>EventsFile</name>
    <message>
        <source>attesi %1 campi, trovati %2</source>
        <translation>%1 fields expected, %2 found</translation>
    </message>
    <message>
        <source>tempo non valido «%1»</source>
        <translation>invalid time «%1»</translation>
    </message>
    <message>
        <source>evento sconosciuto «%1»</source>
        <translation>unknown event «%1»</translation>
    </message>
    <message>
        <source>canale non valido «%1»</source>
        <translation>invalid channel «%1»</translation>
    </message>
    <message>
        <source>valore non valido «%1»</source>
        <translation>invalid value «%1»</translation>
    </message>
    <message>
        <source>limite non valido «%1»</source>
        <translation>invalid limit «%1»</translation>
    </message>
    <message>
        <source>ALLARME</source>
        <translation>ALARM</translation>
    </message>
    <message>
        <source>RIENTRO</source>
        <translation>CLEAR</translation>
    </message>
    <message>
        <source>TACITATO</source>
        <translation>ACKNOWLEDGED</translation>
    </message>
    <message>
        <source>NOTA</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>COLLEGAMENTO PERSO</source>
        <translation>LINK LOST</translation>
    </message>
    <message>
        <source>COLLEGAMENTO RIPRISTINATO</source>
        <translation>LINK RESTORED</translation>
    </message>
    <message>
        <source>il file esiste già</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>file già chiuso</source>
        <translation>file already closed</translation>
    </message>
    <message>
        <source>Riga %1: troncata (il file si interrompe a metà riga)</source>
        <translation>Line %1: truncated (the file ends mid-line)</translation>
    </message>
    <message>
        <source>Riga %1: %2</source>
        <translation>Line %1: %2</translation>
    </message>
    <message>
        <source>Riga 1: manca l&apos;intestazione</source>
        <translation>Line 1: the header is missing</translation>
    </message>
    <message>
        <source>File troppo grande per un file di eventi</source>
        <translation>File too large for an events file</translation>
    </message>
</context>
<context>
    <name>FirstStart</name>
    <message>
        <source>Il file degli offset (dati/offset.tcr) non esiste: senza, LEGGI TC non parte.<byte value="xd"/>
Scriverne uno con tutti gli offset a zero?<byte value="xd"/>
Le letture non saranno corrette finché non si fa una calibrazione (CALIBRAZIONE, da una stasi a temperatura nota).</source>
        <translation>The offset file (dati/offset.tcr) does not exist: without it, READ TC cannot start.<byte value="xd"/>
Write one with every offset at zero?<byte value="xd"/>
Readings will not be accurate until a calibration is done (CALIBRATION, from a soak at a known temperature).</translation>
    </message>
    <message>
        <source>Non c&apos;è ancora nessuna configurazione delle termocoppie.<byte value="xd"/>
Crearne una ora con l&apos;editor delle configurazioni?</source>
        <translation>There is no thermocouple configuration yet.<byte value="xd"/>
Create one now with the configuration editor?</translation>
    </message>
    <message>
        <source>Offset a zero scritti in dati/offset.tcr: letture non corrette fino a una calibrazione</source>
        <translation>Zero offsets written to dati/offset.tcr: readings not accurate until a calibration</translation>
    </message>
    <message>
        <source>Offset non scritti: </source>
        <translation>Offsets not written: </translation>
    </message>
</context>
<context>
    <name>GraphPanel</name>
    <message>
        <source>AGGIORNA</source>
        <translation>REFRESH</translation>
    </message>
</context>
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
    <name>HeatMapText</name>
    <message>
        <source>Nessuna configurazione: senza le posizioni delle termocoppie la mappa termica non si può disegnare.</source>
        <translation>No configuration: without the thermocouple positions the heat map cannot be drawn.</translation>
    </message>
    <message>
        <source>In attesa della prima lettura.</source>
        <translation>Waiting for the first reading.</translation>
    </message>
    <message>
        <source>Servono almeno 3 termocoppie valide sulla mappa (ora %1): la mappa termica non si può disegnare.</source>
        <translation>At least 3 valid thermocouples are needed on the map (now %1): the heat map cannot be drawn.</translation>
    </message>
    <message>
        <source>Le termocoppie valide sono tutte allineate: la mappa termica non si può disegnare.</source>
        <translation>The valid thermocouples all lie on one line: the heat map cannot be drawn.</translation>
    </message>
    <message>
        <source>Mappa termica del wafer</source>
        <translation>Wafer heat map</translation>
    </message>
    <message>
        <source>TC %1 (tacitato)</source>
        <translation>TC %1 (acknowledged)</translation>
    </message>
    <message>
        <source>In allarme: %1.</source>
        <translation>In alarm: %1.</translation>
    </message>
    <message>
        <source>Scala automatica</source>
        <translation>Automatic scale</translation>
    </message>
    <message>
        <source>Scala fissa</source>
        <translation>Fixed scale</translation>
    </message>
    <message>
        <source>più caldo: TC %1, %2 °C</source>
        <translation>hottest: TC %1, %2 °C</translation>
    </message>
    <message>
        <source>più freddo: TC %1, %2 °C</source>
        <translation>coldest: TC %1, %2 °C</translation>
    </message>
    <message>
        <source>%1 da %2 a %3 °C. Più caldo: TC %4, %5 °C. Più freddo: TC %6, %7 °C. %8 termocoppie valide.</source>
        <translation>%1 from %2 to %3 °C. Hottest: TC %4, %5 °C. Coldest: TC %6, %7 °C. %8 valid thermocouples.</translation>
    </message>
</context>
<context>
    <name>InstanceGuard</name>
    <message>
        <source>Una istanza di questo programma è già in esecuzione<byte value="xd"/>
Impossibile eseguire più istanze di questo programma<byte value="xd"/>
</source>
        <translation>An instance of this program is already running<byte value="xd"/>
Cannot run more than one instance of this program<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>- Ver. </source>
        <translation>- Ver. </translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>Lingua per questa esecuzione: it o en (senza: quella delle impostazioni, o quella del sistema).</source>
        <translation>Language for this run: it or en (without: the one chosen in the settings, else the system&apos;s).</translation>
    </message>
    <message>
        <source>--lang: la lingua può essere it o en, non &quot;%1&quot;</source>
        <translation>--lang: the language must be it or en, not &quot;%1&quot;</translation>
    </message>
</context>
<context>
    <name>LanguageSetting</name>
    <message>
        <source>impossibile scrivere %1</source>
        <translation>cannot write %1</translation>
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
la cartella dell&apos;eseguibile, o ~/.local/share/Calorvue per un programma installato.</source>
        <translation>Reads the Termodisco instrumented wafer, shows its temperatures and records them.
The program folder holds calorvue.par, nomachine.txt, dati/ and ports/: the
executable&apos;s folder, or ~/.local/share/Calorvue for an installed program.</translation>
    </message>
</context>
<context>
    <name>MainWindowSession</name>
    <message>
        <source>Dettagli</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>Dettagli della prova</source>
        <translation>Run details</translation>
    </message>
    <message>
        <source>Wafer, stazione, lotto e commento che entrano nell&apos;archivio con la registrazione</source>
        <translation>Wafer, station, lot and comment that go into the archive with the recording</translation>
    </message>
    <message>
        <source>Andamento — </source>
        <translation>Trend — </translation>
    </message>
    <message>
        <source> perso</source>
        <translation> lost</translation>
    </message>
    <message>
        <source>-andamento</source>
        <comment>file name suffix</comment>
        <translation>-trend</translation>
    </message>
</context>
<context>
    <name>MapScaleBox</name>
    <message>
        <source>«%1» non è un numero: scrivere per esempio %2.</source>
        <translation>“%1” is not a number: type for example %2.</translation>
    </message>
    <message>
        <source>La scala va da -270 a 1372 °C.</source>
        <translation>The scale runs from -270 to 1372 °C.</translation>
    </message>
</context>
<context>
    <name>MapScaleControls</name>
    <message>
        <source>Scala dei colori automatica</source>
        <translation>Automatic colour scale</translation>
    </message>
    <message>
        <source>Colori dal minimo al massimo del passaggio, almeno 1 °C</source>
        <translation>Colours from the pass&apos;s minimum to its maximum, at least 1 °C</translation>
    </message>
    <message>
        <source>Minimo della scala dei colori in gradi Celsius</source>
        <translation>Colour scale minimum in degrees Celsius</translation>
    </message>
    <message>
        <source>Massimo della scala dei colori in gradi Celsius</source>
        <translation>Colour scale maximum in degrees Celsius</translation>
    </message>
    <message>
        <source>AGGIORNA</source>
        <translation>APPLY</translation>
    </message>
    <message>
        <source>Applica la scala dei colori scritta</source>
        <translation>Applies the colour scale typed</translation>
    </message>
    <message>
        <source>Scrivere il minimo della scala.</source>
        <translation>Type the scale minimum.</translation>
    </message>
    <message>
        <source>Scrivere il massimo della scala.</source>
        <translation>Type the scale maximum.</translation>
    </message>
    <message>
        <source>Il massimo della scala deve superare il minimo.</source>
        <translation>The scale maximum must exceed the minimum.</translation>
    </message>
    <message>
        <source>Errore nella scala dei colori</source>
        <translation>Error in the colour scale</translation>
    </message>
    <message>
        <source>Errore nella scala dei colori: </source>
        <translation>Error in the colour scale: </translation>
    </message>
</context>
<context>
    <name>MapWindow</name>
    <message>
        <source>Calorvue - Mappa di uniformità</source>
        <translation>Calorvue - Uniformity map</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>ESCI DA SCHERMO INTERO</source>
        <translation>EXIT FULL SCREEN</translation>
    </message>
    <message>
        <source>SCHERMO INTERO</source>
        <translation>FULL SCREEN</translation>
    </message>
</context>
<context>
    <name>MessageText</name>
    <message>
        <source>ATTENZIONE</source>
        <translation>WARNING</translation>
    </message>
</context>
<context>
    <name>OffsetFile</name>
    <message>
        <source>Il file degli offset non esiste!</source>
        <translation>The offset file does not exist!</translation>
    </message>
    <message>
        <source>Il file degli offset non è valido!</source>
        <translation>The offset file is not valid!</translation>
    </message>
    <message>
        <source>Il file degli offset contiene più di 16 valori validi</source>
        <translation>The offset file holds more than 16 valid values</translation>
    </message>
</context>
<context>
    <name>OffsetsInForce</name>
    <message>
        <source>l&apos;inizio della registrazione non si legge: gli offset in vigore allora non sono noti</source>
        <translation>the recording&apos;s start cannot be read: the offsets in force then are not known</translation>
    </message>
    <message>
        <source>%1 è stato modificato il %2, dopo l&apos;inizio della registrazione (%3): gli offset in vigore allora non sono noti</source>
        <translation>%1 was changed on %2, after the recording started (%3): the offsets in force then are not known</translation>
    </message>
</context>
<context>
    <name>PassFiguresPanel</name>
    <message>
        <source>MEDIA °C</source>
        <translation>MEAN °C</translation>
    </message>
    <message>
        <source>Media del passaggio</source>
        <translation>Pass mean</translation>
    </message>
    <message>
        <source>gradi Celsius</source>
        <translation>degrees Celsius</translation>
    </message>
    <message>
        <source>MIN °C</source>
        <translation>MIN °C</translation>
    </message>
    <message>
        <source>Minimo del passaggio</source>
        <translation>Pass minimum</translation>
    </message>
    <message>
        <source>MAX °C</source>
        <translation>MAX °C</translation>
    </message>
    <message>
        <source>Massimo del passaggio</source>
        <translation>Pass maximum</translation>
    </message>
    <message>
        <source>ESCURSIONE °C</source>
        <translation>RANGE °C</translation>
    </message>
    <message>
        <source>Escursione del passaggio</source>
        <translation>Pass range</translation>
    </message>
    <message>
        <source>σ °C</source>
        <translation>σ °C</translation>
    </message>
    <message>
        <source>Sigma del passaggio</source>
        <translation>Pass sigma</translation>
    </message>
    <message>
        <source>3σ °C</source>
        <translation>3σ °C</translation>
    </message>
    <message>
        <source>Tre sigma del passaggio</source>
        <translation>Pass three sigma</translation>
    </message>
    <message>
        <source>±%</source>
        <translation>±%</translation>
    </message>
    <message>
        <source>Non uniformità del passaggio</source>
        <translation>Pass non-uniformity</translation>
    </message>
    <message>
        <source>percento</source>
        <translation>percent</translation>
    </message>
    <message>
        <source>%1: nessun valore</source>
        <translation>%1: no value</translation>
    </message>
    <message>
        <source>Termocoppia del minimo: </source>
        <translation>Thermocouple of the minimum: </translation>
    </message>
    <message>
        <source>Termocoppia del massimo: </source>
        <translation>Thermocouple of the maximum: </translation>
    </message>
    <message>
        <source>Ultimo passaggio %1 · %2</source>
        <translation>Last pass %1 · %2</translation>
    </message>
    <message>
        <source>1 TC valido</source>
        <translation>1 valid TC</translation>
    </message>
    <message>
        <source>%1 TC validi</source>
        <translation>%1 valid TCs</translation>
    </message>
    <message>
        <source> · ogni %1</source>
        <translation> · every %1</translation>
    </message>
    <message>
        <source>In attesa della prima lettura.</source>
        <translation>Waiting for the first reading.</translation>
    </message>
</context>
<context>
    <name>ProgramFolder</name>
    <message>
        <source>La cartella del programma non è una cartella: %1</source>
        <translation>The program folder is not a folder: %1</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella del programma: %1</source>
        <translation>Cannot create the program folder: %1</translation>
    </message>
    <message>
        <source>Impossibile scrivere nella cartella del programma (%1): %2</source>
        <translation>Cannot write to the program folder (%1): %2</translation>
    </message>
    <message>
        <source>Impossibile creare la cartella: %1</source>
        <translation>Cannot create the folder: %1</translation>
    </message>
</context>
<context>
    <name>ReadingPage</name>
    <message>
        <source>TABELLA</source>
        <translation>TABLE</translation>
    </message>
    <message>
        <source>MAPPA</source>
        <translation>MAP</translation>
    </message>
    <message>
        <source>SINGOLO</source>
        <translation>SINGLE</translation>
    </message>
    <message>
        <source>GRAFICO</source>
        <translation>GRAPH</translation>
    </message>
    <message>
        <source>Collegamento perso: valori non aggiornati</source>
        <translation>Link lost: values not updated</translation>
    </message>
</context>
<context>
    <name>ReadingTabs</name>
    <message>
        <source>UNIFORMITÀ</source>
        <translation>UNIFORMITY</translation>
    </message>
    <message>
        <source>ANDAMENTO</source>
        <translation>TREND</translation>
    </message>
</context>
<context>
    <name>RecipeEditor</name>
    <message>
        <source>SETPOINT (°C)</source>
        <translation>SETPOINT (°C)</translation>
    </message>
    <message>
        <source>Setpoint in gradi Celsius</source>
        <translation>Setpoint in degrees Celsius</translation>
    </message>
    <message>
        <source>BANDA ± (°C)</source>
        <translation>BAND ± (°C)</translation>
    </message>
    <message>
        <source>Banda attorno al setpoint in gradi Celsius</source>
        <translation>Band around the setpoint in degrees Celsius</translation>
    </message>
    <message>
        <source>MANTENIMENTO (s)</source>
        <translation>HOLD (s)</translation>
    </message>
    <message>
        <source>Tempo di mantenimento in banda in secondi</source>
        <translation>Hold time in band in seconds</translation>
    </message>
    <message>
        <source>ESCURSIONE MAX (°C)</source>
        <translation>MAX RANGE (°C)</translation>
    </message>
    <message>
        <source>Escursione massima ammessa in gradi Celsius</source>
        <translation>Maximum range allowed in degrees Celsius</translation>
    </message>
    <message>
        <source>3σ MAX (°C)</source>
        <translation>MAX 3σ (°C)</translation>
    </message>
    <message>
        <source>Tre sigma massimo ammesso in gradi Celsius</source>
        <translation>Maximum three sigma allowed in degrees Celsius</translation>
    </message>
    <message>
        <source>SALVA RICETTA</source>
        <translation>SAVE RECIPE</translation>
    </message>
    <message>
        <source>Ricetta non salvata: %1</source>
        <translation>Recipe not saved: %1</translation>
    </message>
    <message>
        <source>Uniformità della finestra</source>
        <translation>Window uniformity</translation>
    </message>
    <message>
        <source>Uniformità della finestra: </source>
        <translation>Window uniformity: </translation>
    </message>
    <message>
        <source>Ricetta salvata (%1).</source>
        <translation>Recipe saved (%1).</translation>
    </message>
</context>
<context>
    <name>RecipeFile</name>
    <message>
        <source>riga %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>Ricetta non letta da %1 (%2): nessun criterio in uso. Il file resta com&apos;è finché la ricetta non viene salvata.</source>
        <translation>Recipe not read from %1 (%2): no criteria in use. The file stays as it is until the recipe is saved.</translation>
    </message>
    <message>
        <source>manca &quot;=&quot;</source>
        <translation>&quot;=&quot; missing</translation>
    </message>
    <message>
        <source>voce sconosciuta</source>
        <translation>unknown key</translation>
    </message>
    <message>
        <source>%1 ripetuto</source>
        <translation>%1 repeated</translation>
    </message>
    <message>
        <source>%1 non è un numero</source>
        <translation>%1 is not a number</translation>
    </message>
    <message>
        <source>non è un file</source>
        <translation>not a file</translation>
    </message>
    <message>
        <source>file troppo grande</source>
        <translation>file too large</translation>
    </message>
</context>
<context>
    <name>RecipeSettings</name>
    <message>
        <source>Scrivere un numero.</source>
        <translation>Type a number.</translation>
    </message>
    <message>
        <source>Il setpoint deve essere tra -270 e 1372 °C.</source>
        <translation>The setpoint must be between -270 and 1372 °C.</translation>
    </message>
    <message>
        <source>La banda deve essere maggiore di 0 °C.</source>
        <translation>The band must be greater than 0 °C.</translation>
    </message>
    <message>
        <source>Il tempo di mantenimento non può essere negativo.</source>
        <translation>The hold time cannot be negative.</translation>
    </message>
    <message>
        <source>L&apos;escursione massima deve essere maggiore di 0 °C.</source>
        <translation>The maximum range must be greater than 0 °C.</translation>
    </message>
    <message>
        <source>Il 3σ massimo deve essere maggiore di 0 °C.</source>
        <translation>The maximum 3σ must be greater than 0 °C.</translation>
    </message>
    <message>
        <source>La banda vale solo con un setpoint: scrivere anche il setpoint.</source>
        <translation>A band needs a setpoint: type the setpoint too.</translation>
    </message>
    <message>
        <source>Il setpoint vale solo con una banda: scrivere anche la banda.</source>
        <translation>A setpoint needs a band: type the band too.</translation>
    </message>
    <message>
        <source>Il tempo di mantenimento vale solo con setpoint e banda: scriverli entrambi.</source>
        <translation>A hold time needs a setpoint and a band: type both.</translation>
    </message>
    <message>
        <source>«%1» non è un numero: scrivere per esempio %2.</source>
        <translation>“%1” is not a number: type for example %2.</translation>
    </message>
</context>
<context>
    <name>RecipeStatus</name>
    <message>
        <source>CONFORME</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>NON CONFORME</source>
        <translation>FAIL</translation>
    </message>
    <message>
        <source>escursione finestra</source>
        <translation>window range</translation>
    </message>
    <message>
        <source>3σ finestra</source>
        <translation>window 3σ</translation>
    </message>
    <message>
        <source>Finestra stabile</source>
        <translation>Stable window</translation>
    </message>
    <message>
        <source>Intera sessione</source>
        <translation>Whole session</translation>
    </message>
    <message>
        <source>%1 %2–%3 (letture: %4)</source>
        <translation>%1 %2–%3 (readings: %4)</translation>
    </message>
    <message>
        <source>media %1</source>
        <translation>mean %1</translation>
    </message>
    <message>
        <source>escursione max %1 (media %2)</source>
        <translation>max range %1 (mean %2)</translation>
    </message>
    <message>
        <source>σ max %1</source>
        <translation>max σ %1</translation>
    </message>
    <message>
        <source>3σ max %1</source>
        <translation>max 3σ %1</translation>
    </message>
    <message>
        <source>±% max %1 %</source>
        <translation>max ±% %1 %</translation>
    </message>
    <message>
        <source>TC più caldo %1, più freddo %2</source>
        <translation>hottest TC %1, coldest %2</translation>
    </message>
    <message>
        <source>RISCALDAMENTO</source>
        <translation>HEATING</translation>
    </message>
    <message>
        <source>SOTTO BANDA</source>
        <translation>BELOW BAND</translation>
    </message>
    <message>
        <source>SOPRA BANDA</source>
        <translation>ABOVE BAND</translation>
    </message>
    <message>
        <source>RAFFREDDAMENTO</source>
        <translation>COOLING</translation>
    </message>
    <message>
        <source>FUORI BANDA</source>
        <translation>OUT OF BAND</translation>
    </message>
    <message>
        <source>IN BANDA</source>
        <translation>IN BAND</translation>
    </message>
    <message>
        <source>STABILE</source>
        <translation>STABLE</translation>
    </message>
    <message>
        <source>da %1 (%2)</source>
        <translation>since %1 (%2)</translation>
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
CARTELLA/dati/logfiles; stampa ogni riga della registrazione sull&apos;uscita standard,
il percorso della registrazione e ogni messaggio d&apos;errore sull&apos;errore standard.

  --dir CARTELLA     cartella del programma, creata se manca (predefinita: quella
                     dell&apos;eseguibile, o ~/.local/share/Calorvue per un programma
                     installato); impostazioni da CARTELLA/calorvue.par, offset da
                     CARTELLA/dati/offset.tcr
  --port N|PERCORSO  porta COM da 1 a 16 (CARTELLA/ports/COMn se c&apos;è, altrimenti
                     /dev/ttyS&lt;n-1&gt;), o il percorso di un dispositivo seriale
  --period INDICE    indice del periodo di campionamento da 1 a 9 (0,5 s ... 10 min)
  --config NOME      nome della configurazione (un file in CARTELLA/dati/configs,
                     o &quot;(nessuna)&quot;)
  --cycles N         si ferma dopo N cicli registrati
  --seconds S        si ferma dopo S secondi
  --reconnect SECONDI  se il collegamento con lo strumento si perde, la registrazione
                     resta aperta e il programma riprova ogni 2 s a riaprire la porta
                     e a trovare lo strumento, per al massimo SECONDI secondi;
                     senza, un collegamento perso termina la sessione
  --alarm REGOLA     una regola d&apos;allarme TIPO:CH:LIMITE[:ISTERESI[:RITARDO]] (TIPO high,
                     low, deviation, ramp o range; CH da 1 a 16 o *), ripetibile; senza,
                     le regole di CARTELLA/allarmi.par. Gli allarmi e la loro fine vanno
                     sull&apos;errore standard quando accadono e nel file degli eventi della
                     registrazione (SY_..._eventi.csv accanto a essa)
  --db URL           l&apos;archivio in cui entra la registrazione finita (sqlite:PERCORSO o
                     postgresql://UTENTE@HOST:PORTA/DB; predefinito: l&apos;archivio delle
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
Le righe che l&apos;uscita standard non accetta subito (un lettore fermo) non vengono
stampate, ma sono tutte nella registrazione.

Uscita: 0 fatto, 1 uso errato, 2 cartella del programma, offset o configurazione
rifiutati, 3 porta non aperta o strumento non trovato, 4 sessione terminata da un
errore di comunicazione, 5 registrazione non riuscita.
</source>
        <translation>
Reads the Termodisco instrument and records every cycle to a new CSV file in
DIR/dati/logfiles; prints every row of the recording on standard output, and the
recording&apos;s path and every error message on standard error.

  --dir DIR          program folder, created when missing (default: the executable&apos;s
                     folder, or ~/.local/share/Calorvue for an installed program);
                     settings from DIR/calorvue.par, offsets from DIR/dati/offset.tcr
  --port N|PATH      COM port 1 to 16 (DIR/ports/COMn if present, else /dev/ttyS&lt;n-1&gt;),
                     or the path of a serial device
  --period INDEX     sampling period index 1 to 9 (0.5 s ... 10 min)
  --config NAME      configuration name (a file in DIR/dati/configs, or &quot;(nessuna)&quot;)
  --cycles N         stops after N recorded cycles
  --seconds S        stops after S seconds
  --reconnect SECONDS  when the link to the instrument is lost, the recording stays
                     open and the program retries every 2 s to reopen the port and
                     find the instrument, for up to SECONDS seconds; without it, a
                     lost link ends the session
  --alarm RULE       an alarm rule KIND:CH:LIMIT[:HYST[:DELAY]] (KIND high, low,
                     deviation, ramp or range; CH 1 to 16 or *), repeatable; without it,
                     the rules of DIR/allarmi.par. Alarms and their clearing go to
                     standard error as they happen and to the recording&apos;s events file
                     (SY_..._eventi.csv beside it)
  --db URL           the archive the finished recording goes into (sqlite:PATH or
                     postgresql://USER@HOST:PORT/DB; default: the archive in the
                     settings, else DIR/dati/archivio.sqlite), judged against the
                     recipe in DIR/ricetta.par
  --lang it|en       language of the messages (default: the one in the settings,
                     else the system&apos;s)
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
    <name>RecordingFileDialog</name>
    <message>
        <source>Registrazioni (*.csv *.txt);;Tutti i file (*)</source>
        <translation>Recordings (*.csv *.txt);;All files (*)</translation>
    </message>
</context>
<context>
    <name>RecordingLine</name>
    <message>
        <source>1 riga</source>
        <translation>1 row</translation>
    </message>
    <message>
        <source>%1 righe</source>
        <translation>%1 rows</translation>
    </message>
    <message>
        <source>Registrazione in corso: file, righe scritte e tempo registrato</source>
        <translation>Recording: file, rows written and time recorded</translation>
    </message>
</context>
<context>
    <name>RecordingReader</name>
    <message>
        <source>riga più lunga di 64 KiB</source>
        <translation>line longer than 64 KiB</translation>
    </message>
    <message>
        <source>byte non di testo</source>
        <translation>non-text bytes</translation>
    </message>
    <message>
        <source>periodo di campionamento non valido</source>
        <translation>invalid sampling period</translation>
    </message>
    <message>
        <source>riga di intestazione non riconosciuta</source>
        <translation>unknown header line</translation>
    </message>
    <message>
        <source>file vuoto</source>
        <translation>empty file</translation>
    </message>
    <message>
        <source>non è una registrazione: manca l&apos;intestazione (DATA alla riga 1)</source>
        <translation>not a recording: the header is missing (DATA on line 1)</translation>
    </message>
    <message>
        <source>non è una registrazione: manca la riga delle colonne (TIME [sec])</source>
        <translation>not a recording: the column line is missing (TIME [sec])</translation>
    </message>
    <message>
        <source>riga dopo ORA FINE</source>
        <translation>line after ORA FINE</translation>
    </message>
    <message>
        <source>%1 campi invece del tempo e di 16 canali</source>
        <translation>%1 fields instead of the time and 16 channels</translation>
    </message>
    <message>
        <source>tempo non valido: %1</source>
        <translation>invalid time: %1</translation>
    </message>
    <message>
        <source>tempo %1 non successivo alla riga precedente</source>
        <translation>time %1 not after the previous row</translation>
    </message>
    <message>
        <source>cella non valida (contata come errore): %1</source>
        <translation>invalid cell (counted as an error): %1</translation>
    </message>
</context>
<context>
    <name>RecordingSource</name>
    <message>
        <source>Lettura interrotta: %1.</source>
        <translation>Reading stopped: %1.</translation>
    </message>
    <message>
        <source>Riga %1: %2.</source>
        <translation>Row %1: %2.</translation>
    </message>
    <message>
        <source> Un&apos;altra riga danneggiata.</source>
        <translation> One more damaged row.</translation>
    </message>
    <message>
        <source> Altre %1 righe danneggiate.</source>
        <translation> %1 more damaged rows.</translation>
    </message>
    <message>
        <source> Le %1 righe lette si possono rivedere.</source>
        <translation> The %1 rows read can be replayed.</translation>
    </message>
</context>
<context>
    <name>ReferenceCompare</name>
    <message>
        <source>non indicato</source>
        <translation>not given</translation>
    </message>
    <message>
        <source>Campionamento diverso: %1 nella registrazione, %2 nel riferimento</source>
        <translation>Different sampling: %1 in the recording, %2 in the reference</translation>
    </message>
    <message>
        <source>Configurazione diversa: «%1» nella registrazione, «%2» nel riferimento</source>
        <translation>Different configuration: “%1” in the recording, “%2” in the reference</translation>
    </message>
</context>
<context>
    <name>ReplayBar</name>
    <message>
        <source>MASSIMA</source>
        <translation>MAX</translation>
    </message>
    <message>
        <source>Posizione nella registrazione</source>
        <translation>Position in the recording</translation>
    </message>
    <message>
        <source>VELOCITÀ:</source>
        <translation>SPEED:</translation>
    </message>
    <message>
        <source>Velocità di riproduzione</source>
        <translation>Replay speed</translation>
    </message>
    <message>
        <source>Il più veloce possibile</source>
        <translation>As fast as possible</translation>
    </message>
    <message>
        <source>Eventi della registrazione</source>
        <translation>Events of the recording</translation>
    </message>
    <message>
        <source>Scegliere un evento porta la riproduzione alla sua riga</source>
        <translation>Choosing an event takes the replay to its row</translation>
    </message>
    <message>
        <source>EVENTI (%1)</source>
        <translation>EVENTS (%1)</translation>
    </message>
    <message>
        <source> · ore </source>
        <translation> · at </translation>
    </message>
    <message>
        <source>Nessuna riga</source>
        <translation>No row</translation>
    </message>
    <message>
        <source>PAUSA</source>
        <translation>PAUSE</translation>
    </message>
    <message>
        <source>RIPRODUCI</source>
        <translation>PLAY</translation>
    </message>
    <message>
        <source>Ferma la riproduzione sulla riga mostrata</source>
        <translation>Stops the replay at the row shown</translation>
    </message>
    <message>
        <source>Riproduce la registrazione dalla riga mostrata</source>
        <translation>Replays the recording from the row shown</translation>
    </message>
</context>
<context>
    <name>ReplayController</name>
    <message>
        <source>Riga %1 di %2</source>
        <translation>Row %1 of %2</translation>
    </message>
</context>
<context>
    <name>ReplayReport</name>
    <message>
        <source>: è un file da leggere, non viene sovrascritto</source>
        <translation>: is a file being read, it is not overwritten</translation>
    </message>
</context>
<context>
    <name>ReplaySession</name>
    <message>
        <source>Nessuna registrazione aperta</source>
        <translation>No recording open</translation>
    </message>
    <message>
        <source>Riferimento tratteggiato: %1. %2</source>
        <translation>Reference dashed: %1. %2</translation>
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
                     [--wafer W] [--station S] [--lot L] [--comment C]
                     REGISTRAZIONE.csv
Stampa le cifre di uniformità della registrazione come oggetto JSON; con --pdf,
--chart-png e --map-png scrive anche il rapporto PDF e le immagini del grafico e della mappa.
--alarm (ripetibile) valuta le regole di allarme sulla registrazione; gli eventi del file
_eventi.csv accanto alla registrazione sono sempre riportati.
--wafer, --station, --lot e --comment (i dettagli della prova) vanno nell&apos;intestazione del PDF.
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
                       [--wafer W] [--station S] [--lot L] [--comment C]
                       RECORDING.csv
Prints the recording&apos;s uniformity figures as a JSON object; with --pdf, --chart-png
and --map-png it also writes the PDF report and the pictures of the chart and the map.
--alarm (repeatable) evaluates alarm rules over the recording; the events of the
_eventi.csv file beside the recording are always reported.
--wafer, --station, --lot and --comment (the run&apos;s details) go into the PDF&apos;s header.
--calibrate T computes new offsets from a soak at the known temperature T (the offsets
in force from --offsets or dati/offset.tcr); --write-offsets writes them in offset.tcr&apos;s format.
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
    <name>ReportOutputs</name>
    <message>
        <source>impossibile scrivere il file (%1)</source>
        <translation>cannot write the file (%1)</translation>
    </message>
    <message>
        <source>impossibile codificare l&apos;immagine PNG</source>
        <translation>cannot encode the PNG image</translation>
    </message>
    <message>
        <source>mappa non scritta: nessuna configurazione utilizzabile</source>
        <translation>map not written: no usable configuration</translation>
    </message>
</context>
<context>
    <name>ReportPdf</name>
    <message>
        <source>Rapporto di uniformità termica</source>
        <translation>Thermal uniformity report</translation>
    </message>
    <message>
        <source>Esito:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Canali</source>
        <translation>Channels</translation>
    </message>
    <message>
        <source>Mappa delle medie nella finestra</source>
        <translation>Map of the window means</translation>
    </message>
    <message>
        <source>Mappa omessa: %1.</source>
        <translation>Map left out: %1.</translation>
    </message>
    <message>
        <source>banda della ricetta</source>
        <translation>recipe band</translation>
    </message>
    <message>
        <source>finestra di analisi</source>
        <translation>analysis window</translation>
    </message>
    <message>
        <source>Andamento dell&apos;intera registrazione</source>
        <translation>Trend of the whole recording</translation>
    </message>
    <message>
        <source>Eseguito da</source>
        <translation>Performed by</translation>
    </message>
    <message>
        <source>Verificato da</source>
        <translation>Checked by</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Allarmi</source>
        <translation>Alarms</translation>
    </message>
    <message>
        <source>Eventi</source>
        <translation>Events</translation>
    </message>
    <message>
        <source>File degli eventi: </source>
        <translation>Events file: </translation>
    </message>
    <message>
        <source>Righe non valide</source>
        <translation>Invalid rows</translation>
    </message>
    <message>
        <source>riga %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>… e altre %1</source>
        <translation>… and %1 more</translation>
    </message>
    <message>
        <source>Rapporto di uniformità — </source>
        <translation>Uniformity report — </translation>
    </message>
    <message>
        <source>impossibile creare il PDF (%1)</source>
        <translation>cannot create the PDF (%1)</translation>
    </message>
    <message>
        <source>Verdetto</source>
        <translation>Verdict</translation>
    </message>
    <message>
        <source>Uniformità nella finestra</source>
        <translation>Uniformity in the window</translation>
    </message>
    <message>
        <source>impossibile completare il PDF (%1)</source>
        <translation>cannot complete the PDF (%1)</translation>
    </message>
</context>
<context>
    <name>ReportRun</name>
    <message>
        <source>la registrazione non ha una configurazione</source>
        <translation>the recording has no configuration</translation>
    </message>
    <message>
        <source>cartella del programma sconosciuta (usare --dir)</source>
        <translation>program folder unknown (use --dir)</translation>
    </message>
    <message>
        <source>%1: 1 riga non valida</source>
        <translation>%1: 1 invalid line</translation>
    </message>
    <message>
        <source>%1: %2 righe non valide</source>
        <translation>%1: %2 invalid lines</translation>
    </message>
    <message>
        <source>, la prima alla riga %1: %2</source>
        <translation>, the first on line %1: %2</translation>
    </message>
    <message>
        <source>cartella del programma sconosciuta: gli offset in vigore non sono noti</source>
        <translation>program folder unknown: the offsets in force are not known</translation>
    </message>
    <message>
        <source> (indicarli con --offsets)</source>
        <translation> (give them with --offsets)</translation>
    </message>
    <message>
        <source>offset non scritti: </source>
        <translation>offsets not written: </translation>
    </message>
    <message>
        <source>è un file da leggere, non viene sovrascritto</source>
        <translation>is an input file, it is not overwritten</translation>
    </message>
    <message>
        <source>il riferimento ha un&apos;altra configurazione o un altro periodo; confronto per tempo e canale</source>
        <translation>the reference has another configuration or another period; compared by time and channel</translation>
    </message>
    <message>
        <source>mappa omessa: </source>
        <translation>map left out: </translation>
    </message>
    <message>
        <source>calibrazione non fatta: </source>
        <translation>calibration not done: </translation>
    </message>
</context>
<context>
    <name>ReportText</name>
    <message>
        <source>conforme</source>
        <translation>pass</translation>
    </message>
    <message>
        <source>non conforme</source>
        <translation>fail</translation>
    </message>
    <message>
        <source>nessun criterio</source>
        <translation>no criteria</translation>
    </message>
    <message>
        <source>CONFORME</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>NON CONFORME</source>
        <translation>FAIL</translation>
    </message>
    <message>
        <source>in banda per </source>
        <translation>in band for </translation>
    </message>
    <message>
        <source>mai stabile fino alla fine</source>
        <translation>never stable up to the end</translation>
    </message>
    <message>
        <source>Stabilità in banda per almeno %1 s: %2</source>
        <translation>Stable in band for at least %1 s: %2</translation>
    </message>
    <message>
        <source>Escursione massima</source>
        <translation>Max range</translation>
    </message>
    <message>
        <source>3σ massimo</source>
        <translation>Max 3σ</translation>
    </message>
    <message>
        <source>%1: %2, limite %3</source>
        <translation>%1: %2, limit %3</translation>
    </message>
    <message>
        <source>%1 in %2</source>
        <translation>%1 in %2</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Data</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ora inizio</source>
        <translation>Start time</translation>
    </message>
    <message>
        <source>Ora fine</source>
        <translation>End time</translation>
    </message>
    <message>
        <source>— (registrazione interrotta)</source>
        <translation>— (recording interrupted)</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Apparecchiatura</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>Stazione</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Lotto</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Campionamento</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>Righe</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Righe non valide</source>
        <translation>Invalid rows</translation>
    </message>
    <message>
        <source>Commento: </source>
        <translation>Comment: </translation>
    </message>
    <message>
        <source>Ricetta: nessuna</source>
        <translation>Recipe: none</translation>
    </message>
    <message>
        <source>Ricetta: setpoint %1, banda ±%2, mantenimento %3 s</source>
        <translation>Recipe: setpoint %1, band ±%2, hold %3 s</translation>
    </message>
    <message>
        <source>indicata con --from/--to</source>
        <translation>given with --from/--to</translation>
    </message>
    <message>
        <source>da quando la ricetta è stabile</source>
        <translation>from when the recipe is stable</translation>
    </message>
    <message>
        <source>tutta la registrazione</source>
        <translation>the whole recording</translation>
    </message>
    <message>
        <source>nessuna riga (%1)</source>
        <translation>no rows (%1)</translation>
    </message>
    <message>
        <source>da %1 a %2, %3 righe (%4)</source>
        <translation>from %1 to %2, %3 rows (%4)</translation>
    </message>
    <message>
        <source>Finestra di analisi: </source>
        <translation>Analysis window: </translation>
    </message>
    <message>
        <source> °C/min (su %1 s)</source>
        <translation> °C/min (over %1 s)</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Escursione media</source>
        <translation>Mean range</translation>
    </message>
    <message>
        <source>σ massimo</source>
        <translation>Max σ</translation>
    </message>
    <message>
        <source>Non uniformità massima</source>
        <translation>Max non-uniformity</translation>
    </message>
    <message>
        <source>TC più caldo</source>
        <translation>Hottest TC</translation>
    </message>
    <message>
        <source>TC più freddo</source>
        <translation>Coldest TC</translation>
    </message>
    <message>
        <source>Rampa massima</source>
        <translation>Max ramp rate</translation>
    </message>
    <message>
        <source>Primo valore in banda</source>
        <translation>First value in band</translation>
    </message>
    <message>
        <source>Tutti in banda</source>
        <translation>All in band</translation>
    </message>
    <message>
        <source>Stabile da</source>
        <translation>Stable from</translation>
    </message>
    <message>
        <source>Sovraelongazione</source>
        <translation>Overshoot</translation>
    </message>
    <message>
        <source>Riferimento</source>
        <translation>Reference</translation>
    </message>
    <message>
        <source>Differenza massima</source>
        <translation>Max difference</translation>
    </message>
    <message>
        <source>configurazione %1</source>
        <translation>configuration %1</translation>
    </message>
    <message>
        <source>campionamento %1</source>
        <translation>sampling %1</translation>
    </message>
    <message>
        <source>Il riferimento ha %1: confronto per tempo e canale.</source>
        <translation>The reference has %1: compared by time and channel.</translation>
    </message>
    <message>
        <source>Finestra del riferimento: </source>
        <translation>Reference window: </translation>
    </message>
    <message>
        <source>min °C</source>
        <translation>min °C</translation>
    </message>
    <message>
        <source>max °C</source>
        <translation>max °C</translation>
    </message>
    <message>
        <source>media °C</source>
        <translation>mean °C</translation>
    </message>
    <message>
        <source>media finestra °C</source>
        <translation>window mean °C</translation>
    </message>
    <message>
        <source>errori</source>
        <translation>errors</translation>
    </message>
    <message>
        <source>Δ rif. °C</source>
        <translation>Δ ref. °C</translation>
    </message>
    <message>
        <source>non in uso</source>
        <translation>not in use</translation>
    </message>
</context>
<context>
    <name>RunFile</name>
    <message>
        <source>cartella temporanea %1 non creata</source>
        <translation>temporary folder %1 not created</translation>
    </message>
    <message>
        <source>la prova non ha la sua registrazione</source>
        <translation>the run has no recording</translation>
    </message>
</context>
<context>
    <name>RunTableModel</name>
    <message>
        <source>dd/MM/yyyy hh:mm</source>
        <extracomment>The date and time format of a run&apos;s start (QDateTime::toString); its first 10 characters are the day.</extracomment>
        <translation>yyyy-MM-dd hh:mm</translation>
    </message>
    <message>
        <source>CONFORME</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>NON CONFORME</source>
        <translation>FAIL</translation>
    </message>
    <message>
        <source>Data e ora</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>Apparecchiatura</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Righe</source>
        <translation>Rows</translation>
    </message>
    <message>
        <source>Esito</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>3σ max</source>
        <translation>Max 3σ</translation>
    </message>
    <message>
        <source>Escursione max</source>
        <translation>Max range</translation>
    </message>
    <message>
        <source>Registrazione</source>
        <translation>Recording</translation>
    </message>
    <message>
        <source>Apparecch.</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Config.</source>
        <translation>Config.</translation>
    </message>
    <message>
        <source>Escurs. max</source>
        <translation>Max range</translation>
    </message>
    <message>
        <source>%1 (esclusa)</source>
        <translation>%1 (excluded)</translation>
    </message>
    <message>
        <source>%1 (solo in archivio)</source>
        <translation>%1 (archive only)</translation>
    </message>
    <message>
        <source>Il file non è più in questa posizione: si apre la copia dell&apos;archivio</source>
        <translation>The file is no longer at this location: the archive&apos;s copy opens</translation>
    </message>
    <message>
        <source>Esclusa dalle carte di controllo: %1</source>
        <translation>Excluded from the control charts: %1</translation>
    </message>
    <message>
        <source>Wafer</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source>Stazione</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>Lotto</source>
        <translation>Lot</translation>
    </message>
    <message>
        <source>Commento</source>
        <translation>Comment</translation>
    </message>
</context>
<context>
    <name>ScaleBox</name>
    <message>
        <source>Non è un numero</source>
        <translation>Not a number</translation>
    </message>
</context>
<context>
    <name>SessionEvents</name>
    <message>
        <source>Eventi non scritti in %1: %2. La registrazione continua.</source>
        <translation>Events not written to %1: %2. The recording goes on.</translation>
    </message>
</context>
<context>
    <name>SessionMessages</name>
    <message>
        <source>Apertura porta di comunicazione...</source>
        <translation>Opening communication port...</translation>
    </message>
    <message>
        <source>Apertura porta di comunicazione...OK</source>
        <translation>Opening communication port...OK</translation>
    </message>
    <message>
        <source>Ricerca dispositivo Termodisco...</source>
        <translation>Searching for the Termodisco device...</translation>
    </message>
    <message>
        <source>Ricerca dispositivo Termodisco...TROVATO!</source>
        <translation>Searching for the Termodisco device...FOUND!</translation>
    </message>
    <message>
        <source>Processo di lettura TC in corso...</source>
        <translation>Reading thermocouples...</translation>
    </message>
    <message>
        <source>Registrazione dati in corso...</source>
        <translation>Recording data...</translation>
    </message>
    <message>
        <source>Il processo di lettura TC è stato interrotto!</source>
        <translation>Thermocouple reading was interrupted!</translation>
    </message>
    <message>
        <source>Registrazione salvata in %1</source>
        <translation>Recording saved in %1</translation>
    </message>
    <message>
        <source>Collegamento con lo strumento perso: nuovo tentativo ogni 2 s...</source>
        <translation>Link to the instrument lost: retrying every 2 s...</translation>
    </message>
    <message>
        <source>Dispositivo Termodisco non trovato!</source>
        <translation>Termodisco device not found!</translation>
    </message>
    <message>
        <source>Impossibile aprire la porta di comunicazione </source>
        <translation>Cannot open communication port </translation>
    </message>
    <message>
        <source>La porta è già in uso da un altro programma (un&apos;altra lettura o registrazione?)</source>
        <translation>The port is already in use by another program (another reading or recording?)</translation>
    </message>
    <message>
        <source>Il dispositivo Termodisco non è stato trovato!<byte value="xd"/>
<byte value="xd"/>
Possibili cause:<byte value="xd"/>
<byte value="xd"/>
- Il sistema Termodisco non è acceso;<byte value="xd"/>
- Il sistema Termodisco non è collegato;<byte value="xd"/>
- Il Bluetooth sul sistema Termodisco non funziona;<byte value="xd"/>
- La seriale o il sistema Bluetooth sul PC non sono presenti o non funzionano.<byte value="xd"/>
</source>
        <translation>The Termodisco device was not found!<byte value="xd"/>
<byte value="xd"/>
Possible causes:<byte value="xd"/>
<byte value="xd"/>
- The Termodisco system is not switched on;<byte value="xd"/>
- The Termodisco system is not connected;<byte value="xd"/>
- Bluetooth on the Termodisco system is not working;<byte value="xd"/>
- The serial port or Bluetooth on the PC is missing or not working.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Errore di comunicazione con lo strumento di misura!<byte value="xd"/>
<byte value="xd"/>
1. Spegnere e riaccendere lo strumento.<byte value="xd"/>
<byte value="xd"/>
2. Riavviare la lettura delle termocoppie.<byte value="xd"/>
</source>
        <translation>Communication error with the measuring instrument!<byte value="xd"/>
<byte value="xd"/>
1. Switch the instrument off and on again.<byte value="xd"/>
<byte value="xd"/>
2. Restart the thermocouple reading.<byte value="xd"/>
</translation>
    </message>
    <message>
        <source>Errore durante la registrazione dei dati!<byte value="xd"/>
<byte value="xd"/>
Il processo di acquisizione verrà terminato!<byte value="xd"/>
</source>
        <translation>Error while recording the data!<byte value="xd"/>
<byte value="xd"/>
The acquisition will be stopped!<byte value="xd"/>
</translation>
    </message>
    <message>
        <source><byte value="xd"/>
Causa: </source>
        <translation><byte value="xd"/>
Cause: </translation>
    </message>
</context>
<context>
    <name>SessionStarter</name>
    <message>
        <source>Registrazione in corso</source>
        <translation>Recording in progress</translation>
    </message>
    <message>
        <source>Impossibile impedire la sospensione del PC durante la registrazione: </source>
        <translation>Cannot keep the PC from sleeping during the recording: </translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>IMPOSTAZIONI</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>LOG File</source>
        <translation>LOG File</translation>
    </message>
    <message>
        <source>Operatore:</source>
        <translation>Operator:</translation>
    </message>
    <message>
        <source>Apparecchiatura:</source>
        <translation>Equipment:</translation>
    </message>
    <message>
        <source>Operatore</source>
        <translation>Operator</translation>
    </message>
    <message>
        <source>Apparecchiatura</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Campionamento</source>
        <translation>Sampling</translation>
    </message>
    <message>
        <source>Tempo:</source>
        <translation>Period:</translation>
    </message>
    <message>
        <source>Tempo di campionamento</source>
        <translation>Sampling period</translation>
    </message>
    <message>
        <source>Comunicazione Seriale / Bluetooth</source>
        <translation>Serial / Bluetooth Communication</translation>
    </message>
    <message>
        <source>Porta:</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>Porta</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Schermo</source>
        <translation>Display</translation>
    </message>
    <message>
        <source>Dimensione:</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>Dimensione della finestra</source>
        <translation>Window size</translation>
    </message>
    <message>
        <source>Si applica al prossimo avvio del programma</source>
        <translation>Applies at the next start of the program</translation>
    </message>
    <message>
        <source>si applica al prossimo avvio</source>
        <translation>applies at the next start</translation>
    </message>
    <message>
        <source>Riconnessione automatica</source>
        <translation>Reconnect automatically</translation>
    </message>
    <message>
        <source>Se il collegamento con lo strumento si perde, la lettura e la registrazione restano aperte e la porta viene riaperta ogni 2 secondi</source>
        <translation>If the link to the instrument is lost, reading and recording stay open and the port is reopened every 2 seconds</translation>
    </message>
    <message>
        <source>Per quanto tempo riprovare prima di terminare la lettura</source>
        <translation>How long to keep retrying before the reading ends</translation>
    </message>
    <message>
        <source>Secondi di riconnessione</source>
        <translation>Reconnection seconds</translation>
    </message>
</context>
<context>
    <name>SinglePanel</name>
    <message>
        <source>TEMPERATURA   [°C]</source>
        <translation>TEMPERATURE   [°C]</translation>
    </message>
    <message>
        <source>TEMPERATURA [°C]</source>
        <translation>TEMPERATURE [°C]</translation>
    </message>
    <message>
        <source>TERMOCOPPIA N°</source>
        <translation>THERMOCOUPLE No.</translation>
    </message>
    <message>
        <source>TEMPERATURA [°C], TC%1 %2</source>
        <translation>TEMPERATURE [°C], TC%1 %2</translation>
    </message>
</context>
<context>
    <name>SleepInhibitor</name>
    <message>
        <source>nessuna risposta dal gestore degli accessi</source>
        <translation>no answer from the login manager</translation>
    </message>
    <message>
        <source>il gestore degli accessi non ha dato un descrittore valido</source>
        <translation>the login manager gave no valid descriptor</translation>
    </message>
    <message>
        <source>SetThreadExecutionState non riuscita</source>
        <translation>SetThreadExecutionState failed</translation>
    </message>
    <message>
        <source>non disponibile su questo sistema</source>
        <translation>not available on this system</translation>
    </message>
</context>
<context>
    <name>StatusBanner</name>
    <message>
        <source>Stato della ricetta</source>
        <translation>Recipe status</translation>
    </message>
    <message>
        <source>nessuna ricetta</source>
        <translation>no recipe</translation>
    </message>
</context>
<context>
    <name>StatusInfoBar</name>
    <message>
        <source> CONFIGURAZIONE:</source>
        <translation> CONFIGURATION:</translation>
    </message>
    <message>
        <source> TEMPO DI CAMP.:</source>
        <translation> SAMPLING:</translation>
    </message>
    <message>
        <source> COMM. PORT:</source>
        <translation> COMM. PORT:</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Configurazione in uso</source>
        <translation>Configuration in use</translation>
    </message>
    <message>
        <source>Tempo di campionamento</source>
        <translation>Sampling period</translation>
    </message>
    <message>
        <source>Periodo in uso</source>
        <translation>Period in use</translation>
    </message>
    <message>
        <source>Porta di comunicazione</source>
        <translation>Communication port</translation>
    </message>
    <message>
        <source>Porta in uso</source>
        <translation>Port in use</translation>
    </message>
</context>
<context>
    <name>TrendChart</name>
    <message>
        <source>Grafico dell&apos;andamento</source>
        <translation>Trend chart</translation>
    </message>
    <message>
        <source>Tempo da %1 a %2, temperatura da %3 a %4 °C</source>
        <translation>Time from %1 to %2, temperature from %3 to %4 °C</translation>
    </message>
    <message>
        <source>; riferimento tratteggiato, spostato di %1</source>
        <translation>; reference dashed, shifted by %1</translation>
    </message>
</context>
<context>
    <name>TrendExport</name>
    <message>
        <source>Impossibile scrivere il file %1: %2</source>
        <translation>Cannot write the file %1: %2</translation>
    </message>
    <message>
        <source>immagine non codificata</source>
        <translation>image not encoded</translation>
    </message>
</context>
<context>
    <name>TrendFigure</name>
    <message>
        <source>banda della ricetta</source>
        <translation>recipe band</translation>
    </message>
    <message>
        <source>finestra di analisi</source>
        <translation>analysis window</translation>
    </message>
    <message>
        <source>riferimento (tratteggio)</source>
        <translation>reference (dashed)</translation>
    </message>
</context>
<context>
    <name>TrendPalette</name>
    <message>
        <source>arancione</source>
        <translation>orange</translation>
    </message>
    <message>
        <source>azzurro</source>
        <translation>sky blue</translation>
    </message>
    <message>
        <source>verde acqua</source>
        <translation>bluish green</translation>
    </message>
    <message>
        <source>giallo</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>blu</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>vermiglio</source>
        <translation>vermilion</translation>
    </message>
    <message>
        <source>rosa porpora</source>
        <translation>reddish purple</translation>
    </message>
    <message>
        <source>grigio chiaro</source>
        <translation>light grey</translation>
    </message>
    <message>
        <source>tratto-punto</source>
        <translation>dash-dot</translation>
    </message>
    <message>
        <source>continua</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>Linea del canale %1</source>
        <translation>Line of channel %1</translation>
    </message>
    <message>
        <source>Linea %1, %2</source>
        <translation>Line %1, %2</translation>
    </message>
</context>
<context>
    <name>TrendPanel</name>
    <message>
        <source>ADATTA</source>
        <translation>FIT</translation>
    </message>
    <message>
        <source>Torna alla scala automatica su tutti i dati mostrati</source>
        <translation>Back to the automatic scale over all the data shown</translation>
    </message>
    <message>
        <source>TOGLI CURSORI</source>
        <translation>CLEAR CURSORS</translation>
    </message>
    <message>
        <source>Rotella: zoom (Maiusc: solo tempo, Ctrl: solo temperatura) · trascinare: zoom sul riquadro · tasto destro o centrale: spostare · clic: cursori A e B</source>
        <translation>Wheel: zoom (Shift: time only, Ctrl: temperature only) · drag: zoom to the box · right or middle button: pan · click: cursors A and B</translation>
    </message>
</context>
<context>
    <name>TrendReadout</name>
    <message>
        <source>CURSORE</source>
        <translation>CURSOR</translation>
    </message>
    <message>
        <source>RIF.</source>
        <translation>REF.</translation>
    </message>
    <message>
        <source>C − RIF.</source>
        <translation>C − REF.</translation>
    </message>
    <message>
        <source>cursore</source>
        <translation>cursor</translation>
    </message>
    <message>
        <source>riferimento al cursore</source>
        <translation>reference at the cursor</translation>
    </message>
    <message>
        <source>differenza cursore − riferimento</source>
        <translation>difference cursor − reference</translation>
    </message>
    <message>
        <source>cursore A</source>
        <translation>cursor A</translation>
    </message>
    <message>
        <source>cursore B</source>
        <translation>cursor B</translation>
    </message>
    <message>
        <source>differenza B − A</source>
        <translation>difference B − A</translation>
    </message>
    <message>
        <source>TEMPO</source>
        <translation>TIME</translation>
    </message>
    <message>
        <source>Canale %1</source>
        <translation>Channel %1</translation>
    </message>
    <message>
        <source>Mostra il canale %1 nel grafico</source>
        <translation>Shows channel %1 on the chart</translation>
    </message>
    <message>
        <source>: nessun valore</source>
        <translation>: no value</translation>
    </message>
    <message>
        <source>Tempo, </source>
        <translation>Time, </translation>
    </message>
    <message>
        <source>Canale %1, %2</source>
        <translation>Channel %1, %2</translation>
    </message>
</context>
<context>
    <name>TrendTab</name>
    <message>
        <source>ESPORTA PNG</source>
        <translation>EXPORT PNG</translation>
    </message>
    <message>
        <source>Salva il grafico come appare in un&apos;immagine PNG</source>
        <translation>Saves the chart as shown to a PNG image</translation>
    </message>
    <message>
        <source>ESPORTA SVG</source>
        <translation>EXPORT SVG</translation>
    </message>
    <message>
        <source>Salva il grafico come appare in un disegno SVG</source>
        <translation>Saves the chart as shown to an SVG drawing</translation>
    </message>
    <message>
        <source>ANDAMENTO è aperto in una finestra a parte: RIPORTA QUI lo rimette in questa scheda.</source>
        <translation>TREND is open in a window of its own: DOCK HERE puts it back in this tab.</translation>
    </message>
    <message>
        <source>Esporta il grafico</source>
        <translation>Export the chart</translation>
    </message>
    <message>
        <source>Immagine PNG (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>Disegno SVG (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>ANDAMENTO</source>
        <translation>TREND</translation>
    </message>
    <message>
        <source>RIPORTA QUI</source>
        <translation>DOCK HERE</translation>
    </message>
    <message>
        <source>FINESTRA</source>
        <translation>WINDOW</translation>
    </message>
    <message>
        <source>Riporta il grafico in questa scheda</source>
        <translation>Puts the chart back in this tab</translation>
    </message>
    <message>
        <source>Apre il grafico in una finestra sua, ridimensionabile e a schermo intero</source>
        <translation>Opens the chart in a window of its own, resizable and full screen</translation>
    </message>
    <message>
        <source>Andamento</source>
        <translation>Trend</translation>
    </message>
    <message>
        <source>Salvato: %1</source>
        <translation>Saved: %1</translation>
    </message>
</context>
<context>
    <name>TrendWindow</name>
    <message>
        <source>RIPORTA NELLA SCHEDA</source>
        <translation>BACK TO THE TAB</translation>
    </message>
    <message>
        <source>Chiude questa finestra e riporta il grafico nella sua scheda</source>
        <translation>Closes this window and puts the chart back in its tab</translation>
    </message>
    <message>
        <source>FINESTRA</source>
        <translation>WINDOW</translation>
    </message>
    <message>
        <source>SCHERMO INTERO</source>
        <translation>FULL SCREEN</translation>
    </message>
    <message>
        <source>Torna alla finestra (Esc o F11)</source>
        <translation>Back to the window (Esc or F11)</translation>
    </message>
    <message>
        <source>Mostra il grafico a schermo intero (F11)</source>
        <translation>Shows the chart full screen (F11)</translation>
    </message>
</context>
<context>
    <name>UniformityTab</name>
    <message>
        <source>Nessuna finestra da giudicare finora.</source>
        <translation>No window to judge so far.</translation>
    </message>
    <message>
        <source>MAPPA IN FINESTRA</source>
        <translation>MAP IN WINDOW</translation>
    </message>
    <message>
        <source>Apre la mappa in una finestra propria, ridimensionabile e a schermo intero</source>
        <translation>Opens the map in a window of its own, resizable and full screen</translation>
    </message>
    <message>
        <source>CANALI</source>
        <translation>CHANNELS</translation>
    </message>
    <message>
        <source>RICETTA</source>
        <translation>RECIPE</translation>
    </message>
    <message>
        <source>FINESTRA</source>
        <translation>WINDOW</translation>
    </message>
    <message>
        <source>Minimo, massimo e media di ogni termocoppia</source>
        <translation>Minimum, maximum and mean of every thermocouple</translation>
    </message>
    <message>
        <source>Setpoint, banda, mantenimento e limiti</source>
        <translation>Setpoint, band, hold and limits</translation>
    </message>
    <message>
        <source>Uniformità della finestra di analisi finora</source>
        <translation>Uniformity of the analysis window so far</translation>
    </message>
</context>
<context>
    <name>WholeFileSave</name>
    <message>
        <source>è una cartella</source>
        <translation>is a folder</translation>
    </message>
    <message>
        <source>non è un file regolare (un dispositivo o una pipe), non viene sostituito</source>
        <translation>not a regular file (a device or a pipe), it is not replaced</translation>
    </message>
    <message>
        <source>non è un file regolare (un dispositivo o una pipe)</source>
        <translation>not a regular file (a device or a pipe)</translation>
    </message>
</context>
<context>
    <name>WindowText</name>
    <message>
        <source>il tratto scelto a mano</source>
        <translation>the span picked by hand</translation>
    </message>
    <message>
        <source>solo il tratto stabile in banda</source>
        <translation>only the stable span in band</translation>
    </message>
    <message>
        <source>tutta la registrazione, rampa compresa</source>
        <translation>the whole recording, ramp included</translation>
    </message>
    <message>
        <source>tratto indicato (da/a)</source>
        <translation>span given (from/to)</translation>
    </message>
    <message>
        <source>da quando la ricetta è stabile</source>
        <translation>from when the recipe is stable</translation>
    </message>
    <message>
        <source>tutta la registrazione</source>
        <translation>the whole recording</translation>
    </message>
    <message>
        <source>nessuna riga (%1)</source>
        <translation>no rows (%1)</translation>
    </message>
    <message>
        <source>da %1 a %2, %3 righe (%4)</source>
        <translation>from %1 to %2, %3 rows (%4)</translation>
    </message>
    <message>
        <source>Attenzione: le due finestre non sono dello stesso tipo. La registrazione è giudicata su %1, il riferimento su %2: le differenze confrontano tratti diversi e non solo le due piastre.</source>
        <translation>Warning: the two windows are not of the same kind. The recording is judged on %1, the reference on %2: the differences compare different spans, not just the two plates.</translation>
    </message>
</context>
<context>
    <name>calorvue::AlarmRulesDialog</name>
    <message>
        <source>ALLARMI</source>
        <translation>ALARMS</translation>
    </message>
    <message>
        <source>Regola: TIPO:CANALE:LIMITE[:ISTERESI[:RITARDO s]]
TIPO high, low, deviation, ramp (°C/min) o range (solo *); CANALE 1..16 o * (ogni canale).</source>
        <translation>Rule: TYPE:CHANNEL:LIMIT[:HYSTERESIS[:DELAY s]]
TYPE high, low, deviation, ramp (°C/min) or range (* only); CHANNEL 1..16 or * (every channel).</translation>
    </message>
    <message>
        <source>Regole di allarme</source>
        <translation>Alarm rules</translation>
    </message>
    <message>
        <source>Regola</source>
        <translation>Rule</translation>
    </message>
    <message>
        <source>AGGIUNGI</source>
        <translation>ADD</translation>
    </message>
    <message>
        <source>MODIFICA</source>
        <translation>EDIT</translation>
    </message>
    <message>
        <source>RIMUOVI</source>
        <translation>REMOVE</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Regole di allarme non salvate in %1: %2</source>
        <translation>Alarm rules not saved to %1: %2</translation>
    </message>
</context>
<context>
    <name>calorvue::AlarmStrip</name>
    <message>
        <source>ALLARMI</source>
        <translation>ALARMS</translation>
    </message>
    <message>
        <source>TACITA</source>
        <translation>ACK</translation>
    </message>
    <message>
        <source>Tacita gli allarmi (Ctrl+T)</source>
        <translation>Acknowledge the alarms (Ctrl+T)</translation>
    </message>
    <message>
        <source>Tacita gli allarmi attivi; scorciatoia Ctrl+T</source>
        <translation>Acknowledges the active alarms; shortcut Ctrl+T</translation>
    </message>
    <message>
        <source>Fetta</source>
        <translation>Wafer</translation>
    </message>
    <message>
        <source> (tacitato)</source>
        <translation> (acknowledged)</translation>
    </message>
    <message>
        <source>   e altri %1</source>
        <translation>   and %1 more</translation>
    </message>
</context>
<context>
    <name>calorvue::ArchivePage</name>
    <message>
        <source>ARCHIVIO</source>
        <translation>ARCHIVE</translation>
    </message>
    <message>
        <source>Apparecchiatura</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>Configurazione</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Dal giorno</source>
        <translation>From date</translation>
    </message>
    <message>
        <source>Al giorno</source>
        <translation>To date</translation>
    </message>
    <message>
        <source>Esito</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>tutti</source>
        <translation>all</translation>
    </message>
    <message>
        <source>CONFORME</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>NON CONFORME</source>
        <translation>FAIL</translation>
    </message>
    <message>
        <source>senza ricetta</source>
        <translation>no recipe</translation>
    </message>
    <message>
        <source>App.:</source>
        <translation>Equip.:</translation>
    </message>
    <message>
        <source>Config.:</source>
        <translation>Config.:</translation>
    </message>
    <message>
        <source>Dal:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>Al:</source>
        <translation>To:</translation>
    </message>
    <message>
        <source>Esito:</source>
        <translation>Result:</translation>
    </message>
    <message>
        <source>Prove dell&apos;archivio</source>
        <translation>Archived runs</translation>
    </message>
    <message>
        <source>Cifra della carta di controllo</source>
        <translation>Control chart figure</translation>
    </message>
    <message>
        <source>Carta di controllo:</source>
        <translation>Control chart:</translation>
    </message>
    <message>
        <source>Archivio non disponibile</source>
        <translation>Archive not available</translation>
    </message>
    <message>
        <source>ARCHIVIO — connessione…</source>
        <translation>ARCHIVE — connecting…</translation>
    </message>
    <message>
        <source>ARCHIVIO, connessione in corso</source>
        <translation>ARCHIVE, connecting</translation>
    </message>
    <message>
        <source>connessione…</source>
        <translation>connecting…</translation>
    </message>
    <message>
        <source>ARCHIVIO — </source>
        <translation>ARCHIVE — </translation>
    </message>
    <message>
        <source>(tutte)</source>
        <translation>(all)</translation>
    </message>
    <message>
        <source>(senza nome)</source>
        <translation>(no name)</translation>
    </message>
    <message numerus="yes">
        <source>%n prove</source>
        <translation>
            <numerusform>%n run</numerusform>
            <numerusform>%n runs</numerusform>
        </translation>
    </message>
    <message>
        <source>Selezionare una prova</source>
        <translation>Select a run</translation>
    </message>
    <message>
        <source>Scegliere un&apos;apparecchiatura o una prova per la carta di controllo</source>
        <translation>Choose the equipment or a run for the control chart</translation>
    </message>
    <message>
        <source>Carta di controllo non disponibile</source>
        <translation>Control chart not available</translation>
    </message>
    <message>
        <source>, nuova base dal %1</source>
        <translation>, new baseline from %1</translation>
    </message>
    <message>
        <source>Perché la prova %1 resta fuori dalle carte di controllo?</source>
        <translation>Why is run %1 left out of the control charts?</translation>
    </message>
    <message>
        <source>Una prova si esclude con un motivo</source>
        <translation>Excluding a run needs a reason</translation>
    </message>
    <message>
        <source>Prova %1 esclusa dalle carte di controllo</source>
        <translation>Run %1 excluded from the control charts</translation>
    </message>
    <message>
        <source>Prova %1 di nuovo nelle carte di controllo</source>
        <translation>Run %1 back in the control charts</translation>
    </message>
    <message>
        <source>Eliminare dall&apos;archivio la prova %1?
Il file della registrazione resta dov&apos;è.</source>
        <translation>Delete run %1 from the archive?
The recording file stays where it is.</translation>
    </message>
    <message>
        <source>Prova %1 eliminata dall&apos;archivio</source>
        <translation>Run %1 deleted from the archive</translation>
    </message>
    <message>
        <source>Le carte di %1 ripartono dalla prova del %2</source>
        <translation>The control charts of %1 restart from the run of %2</translation>
    </message>
    <message>
        <source>Dettagli della prova</source>
        <translation>Run details</translation>
    </message>
    <message>
        <source>Wafer:</source>
        <translation>Wafer:</translation>
    </message>
    <message>
        <source>Stazione:</source>
        <translation>Station:</translation>
    </message>
    <message>
        <source>Lotto:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Commento:</source>
        <translation>Comment:</translation>
    </message>
</context>
<context>
    <name>calorvue::CalibrationPage</name>
    <message>
        <source> - CALIBRAZIONE</source>
        <translation> - CALIBRATION</translation>
    </message>
    <message>
        <source>CALIBRAZIONE</source>
        <translation>CALIBRATION</translation>
    </message>
    <message>
        <source>Stasi registrata: </source>
        <translation>Recorded soak: </translation>
    </message>
    <message>
        <source>Temperatura di riferimento (°C):</source>
        <translation>Reference temperature (°C):</translation>
    </message>
    <message>
        <source>Temperatura di riferimento in gradi</source>
        <translation>Reference temperature in degrees</translation>
    </message>
    <message>
        <source>Parte stabile (ricetta)</source>
        <translation>Stable part (recipe)</translation>
    </message>
    <message>
        <source>Cursori di ANDAMENTO</source>
        <translation>TREND cursors</translation>
    </message>
    <message>
        <source>Tutta la registrazione</source>
        <translation>Whole recording</translation>
    </message>
    <message>
        <source>La ricetta di UNIFORMITÀ</source>
        <translation>The UNIFORMITY recipe</translation>
    </message>
    <message>
        <source>Riferimento ±1 °C</source>
        <translation>Reference ±1 °C</translation>
    </message>
    <message>
        <source>Mettere i cursori A e B su ANDAMENTO</source>
        <translation>Set cursors A and B on TREND</translation>
    </message>
    <message>
        <source>ALTRO FILE...</source>
        <translation>OTHER FILE...</translation>
    </message>
    <message>
        <source>Sceglie il file degli offset in vigore durante la stasi</source>
        <translation>Chooses the offset file in force during the soak</translation>
    </message>
    <message>
        <source>Offset in vigore durante la stasi</source>
        <translation>Offsets in force during the soak</translation>
    </message>
    <message>
        <source>Offset in vigore</source>
        <translation>Offset in force</translation>
    </message>
    <message>
        <source>Media</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Escursione</source>
        <translation>Span</translation>
    </message>
    <message>
        <source>Correzione</source>
        <translation>Correction</translation>
    </message>
    <message>
        <source>Nuovo offset</source>
        <translation>New offset</translation>
    </message>
    <message>
        <source>Offset per canale</source>
        <translation>Offsets per channel</translation>
    </message>
    <message>
        <source>APPLICA</source>
        <translation>APPLY</translation>
    </message>
    <message>
        <source>Scrive i nuovi offset in dati/offset.tcr, tenendo il file precedente</source>
        <translation>Writes the new offsets to dati/offset.tcr, keeping the previous file</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Calibrazione non tenuta nell&apos;archivio (gli offset sono scritti): </source>
        <translation>Calibration not kept in the archive (the offsets are written): </translation>
    </message>
    <message>
        <source>Finestra: </source>
        <translation>Window: </translation>
    </message>
    <message>
        <source>Offset in vigore durante la stasi: quelli che l&apos;archivio ha tenuto con la prova</source>
        <translation>Offsets in force during the soak: those the archive kept with the run</translation>
    </message>
    <message>
        <source>Offset in vigore durante la stasi: </source>
        <translation>Offsets in force during the soak: </translation>
    </message>
    <message>
        <source>: scegliere il file con ALTRO FILE...</source>
        <translation>: choose the file with OTHER FILE...</translation>
    </message>
    <message>
        <source>Offset in vigore non noti</source>
        <translation>Offsets in force not known</translation>
    </message>
    <message>
        <source>Scrivere la temperatura di riferimento (da -270 a 1372 °C)</source>
        <translation>Enter the reference temperature (-270 to 1372 °C)</translation>
    </message>
    <message>
        <source>e altri %1 (vedere la tabella)</source>
        <translation>and %1 more (see the table)</translation>
    </message>
    <message>
        <source>Controlli superati: stasi stabile (ogni canale entro 1 °C nella finestra), nuovi offset entro -99,9..99,9.</source>
        <translation>Checks passed: stable soak (every channel within 1 °C in the window), new offsets within -99.9..99.9.</translation>
    </message>
    <message>
        <source>Non si può applicare:
• </source>
        <translation>Cannot apply:
• </translation>
    </message>
    <message>
        <source> (invariato)</source>
        <translation> (unchanged)</translation>
    </message>
    <message>
        <source>Scrivere i nuovi offset in %1? Il file attuale resta accanto, con la data e l&apos;ora nel nome. La prossima LEGGI TC userà i nuovi offset.</source>
        <translation>Write the new offsets to %1? The current file is kept beside it, with the date and time in its name. The next READ TC will use the new offsets.</translation>
    </message>
    <message>
        <source>Offset non scritti: </source>
        <translation>Offsets not written: </translation>
    </message>
    <message>
        <source>Nuovi offset scritti in %1.</source>
        <translation>New offsets written to %1.</translation>
    </message>
    <message>
        <source> Il file precedente è %1.</source>
        <translation> The previous file is %1.</translation>
    </message>
    <message>
        <source>archivio </source>
        <translation>archive </translation>
    </message>
</context>
<context>
    <name>calorvue::CfgEditor</name>
    <message>
        <source>Il file è danneggiato; qui c&apos;è quel che si è potuto leggere. </source>
        <translation>The file is damaged; this is what could be read. </translation>
    </message>
    <message>
        <source>Scegliere un canale (TC) e fare clic sulla sua posizione sulla fetta. Un canale OFF (senza posizione) non viene letto.</source>
        <translation>Choose a channel (TC) and click its position on the wafer. A channel set OFF (no position) is not read.</translation>
    </message>
    <message>
        <source>Nome:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Nome della configurazione</source>
        <translation>Configuration name</translation>
    </message>
    <message>
        <source> copia</source>
        <translation> copy</translation>
    </message>
    <message>
        <source>Tipo TC:</source>
        <translation>TC type:</translation>
    </message>
    <message>
        <source>Tipo di termocoppia</source>
        <translation>Thermocouple type</translation>
    </message>
    <message>
        <source>Numero TC:</source>
        <translation>TC count:</translation>
    </message>
    <message>
        <source>Numero di termocoppie in uso</source>
        <translation>Number of thermocouples in use</translation>
    </message>
    <message>
        <source>Posizione di TC%1</source>
        <translation>Position of TC%1</translation>
    </message>
    <message>
        <source>OFF (togli dalla mappa)</source>
        <translation>OFF (remove from map)</translation>
    </message>
    <message>
        <source>Mappa termica di prova: ogni canale in uso vale il suo numero, per vedere dove cade sulla fetta.</source>
        <translation>Test heat map: each channel in use reads its own number, to show where it lies on the wafer.</translation>
    </message>
    <message>
        <source>SALVA</source>
        <translation>SAVE</translation>
    </message>
    <message>
        <source>ANNULLA</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>Nessun canale in uso ha una posizione sulla fetta</source>
        <translation>No channel in use has a position on the wafer</translation>
    </message>
    <message>
        <source>La posizione %1 è già di TC%2</source>
        <translation>Position %1 already belongs to TC%2</translation>
    </message>
    <message>
        <source>oltre il numero di TC: non letto</source>
        <translation>beyond the TC count: not read</translation>
    </message>
    <message>
        <source>in uso</source>
        <translation>in use</translation>
    </message>
    <message>
        <source>OFF: senza posizione, non letto</source>
        <translation>OFF: no position, not read</translation>
    </message>
    <message>
        <source>Il file della configurazione %1 è danneggiato. Sostituirlo con la configurazione mostrata?</source>
        <translation>The file of configuration %1 is damaged. Replace it with the configuration shown?</translation>
    </message>
    <message>
        <source>Configurazione non salvata: </source>
        <translation>Configuration not saved: </translation>
    </message>
</context>
<context>
    <name>calorvue::DriftChartWidget</name>
    <message>
        <source>Nessuna prova da mostrare</source>
        <translation>No runs to show</translation>
    </message>
    <message>
        <source>Carta di controllo: %1, %2</source>
        <translation>Control chart: %1, %2</translation>
    </message>
    <message>
        <source>Carta di controllo</source>
        <translation>Control chart</translation>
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
        <translation>Automatic follows the system&apos;s language; applies at the next start of the program</translation>
    </message>
    <message>
        <source>si applica al prossimo avvio</source>
        <translation>applies at the next start</translation>
    </message>
</context>
<context>
    <name>calorvue::MainWindowAlarms</name>
    <message>
        <source>NOTA</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Scrive una nota nel file degli eventi della registrazione e la segna sull&apos;andamento</source>
        <translation>Writes a note to the recording&apos;s events file and marks it on the trend</translation>
    </message>
    <message>
        <source>ALLARMI</source>
        <translation>ALARMS</translation>
    </message>
    <message>
        <source>Regole di allarme: aggiunge, modifica, rimuove</source>
        <translation>Alarm rules: add, edit, remove</translation>
    </message>
    <message>
        <source>Regole di allarme salvate: %1</source>
        <translation>Alarm rules saved: %1</translation>
    </message>
    <message>
        <source>TACITATO %1 %2</source>
        <translation>ACKNOWLEDGED %1 %2</translation>
    </message>
    <message>
        <source>fetta</source>
        <translation>wafer</translation>
    </message>
    <message>
        <source>NOTA: </source>
        <translation>NOTE: </translation>
    </message>
    <message>
        <source>Nota segnata sull&apos;andamento (non registrata: riproduzione)</source>
        <translation>Note marked on the trend (not recorded: replay)</translation>
    </message>
    <message>
        <source>Nota scritta nel file degli eventi</source>
        <translation>Note written to the events file</translation>
    </message>
    <message>
        <source>Nota segnata sull&apos;andamento (nessuna registrazione in corso)</source>
        <translation>Note marked on the trend (no recording in progress)</translation>
    </message>
    <message>
        <source>ALLARME %1 %2</source>
        <translation>ALARM %1 %2</translation>
    </message>
    <message>
        <source>RIENTRO %1 %2</source>
        <translation>CLEARED %1 %2</translation>
    </message>
</context>
<context>
    <name>calorvue::MainWindowArchive</name>
    <message>
        <source>ARCHIVIO</source>
        <translation>ARCHIVE</translation>
    </message>
    <message>
        <source>Le prove registrate, con le carte di controllo di ogni apparecchiatura</source>
        <translation>The recorded runs, with the control charts of each equipment</translation>
    </message>
    <message>
        <source>APRI</source>
        <translation>OPEN</translation>
    </message>
    <message>
        <source>Apre la prova selezionata in riproduzione</source>
        <translation>Opens the selected run in replay</translation>
    </message>
    <message>
        <source>CONFRONTA</source>
        <translation>COMPARE</translation>
    </message>
    <message>
        <source>Confronta le due prove selezionate</source>
        <translation>Compares the two selected runs</translation>
    </message>
    <message>
        <source>RAPPORTO</source>
        <translation>REPORT</translation>
    </message>
    <message>
        <source>Salva il rapporto della prova selezionata</source>
        <translation>Saves the selected run&apos;s report</translation>
    </message>
    <message>
        <source>ESCLUDI</source>
        <translation>EXCLUDE</translation>
    </message>
    <message>
        <source>Esclude la prova dalle carte di controllo, con un motivo</source>
        <translation>Excludes the run from the control charts, with a reason</translation>
    </message>
    <message>
        <source>NUOVA BASE DA QUI</source>
        <translation>NEW BASELINE HERE</translation>
    </message>
    <message>
        <source>Le carte di controllo dell&apos;apparecchiatura ripartono da questa prova</source>
        <translation>The equipment&apos;s control charts restart from this run</translation>
    </message>
    <message>
        <source>DETTAGLI</source>
        <translation>DETAILS</translation>
    </message>
    <message>
        <source>Wafer, stazione, lotto e commento della prova</source>
        <translation>The run&apos;s wafer, station, lot and comment</translation>
    </message>
    <message>
        <source>ELIMINA</source>
        <translation>DELETE</translation>
    </message>
    <message>
        <source>Elimina la prova dall&apos;archivio; il file della registrazione resta</source>
        <translation>Deletes the run from the archive; the recording file stays</translation>
    </message>
    <message>
        <source>CHIUDI</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>Torna al pannello principale</source>
        <translation>Back to the main panel</translation>
    </message>
    <message>
        <source>INCLUDI</source>
        <translation>INCLUDE</translation>
    </message>
    <message>
        <source>Riporta la prova nelle carte di controllo (esclusa: %1)</source>
        <translation>Puts the run back in the control charts (excluded: %1)</translation>
    </message>
    <message>
        <source>Lettura della prova dall&apos;archivio...</source>
        <translation>Reading the run from the archive...</translation>
    </message>
</context>
<context>
    <name>calorvue::MainWindowCalibration</name>
    <message>
        <source>CALIBRAZIONE</source>
        <translation>CALIBRATION</translation>
    </message>
    <message>
        <source>Sceglie la registrazione di una stasi a temperatura nota e ne calcola i nuovi offset</source>
        <translation>Chooses the recording of a soak at a known temperature and computes its new offsets</translation>
    </message>
    <message>
        <source>CALIBRAZIONE: registrazione della stasi</source>
        <translation>CALIBRATION: recording of the soak</translation>
    </message>
</context>
<context>
    <name>calorvue::MainWindowReplay</name>
    <message>
        <source>CONFRONTA</source>
        <translation>COMPARE</translation>
    </message>
    <message>
        <source>Apri registrazione</source>
        <translation>Open recording</translation>
    </message>
    <message>
        <source>Il file %1 non è una registrazione: %2.</source>
        <translation>The file %1 is not a recording: %2.</translation>
    </message>
    <message>
        <source>Andamento — </source>
        <translation>Trend — </translation>
    </message>
    <message>
        <source>Riproduzione di </source>
        <translation>Replaying </translation>
    </message>
    <message>
        <source>Confronta con una registrazione</source>
        <translation>Compare with a recording</translation>
    </message>
    <message>
        <source>Salva rapporto</source>
        <translation>Save report</translation>
    </message>
    <message>
        <source>Rapporto: </source>
        <translation>Report: </translation>
    </message>
    <message>
        <source>: è un file da leggere, non viene sovrascritto</source>
        <translation>: is a file being read, it is not overwritten</translation>
    </message>
    <message>
        <source>Il file %1 esiste già.
Sostituirlo?</source>
        <translation>The file %1 already exists.
Replace it?</translation>
    </message>
    <message>
        <source>I file %1 e %2 esistono già.
Sostituirli?</source>
        <translation>The files %1 and %2 already exist.
Replace them?</translation>
    </message>
    <message>
        <source>Creazione del rapporto...</source>
        <translation>Creating the report...</translation>
    </message>
    <message>
        <source>nessun criterio</source>
        <translation>no criteria</translation>
    </message>
    <message>
        <source>CONFORME</source>
        <translation>PASS</translation>
    </message>
    <message>
        <source>NON CONFORME</source>
        <translation>FAIL</translation>
    </message>
    <message>
        <source>Rapporto salvato: %1 · %2</source>
        <translation>Report saved: %1 · %2</translation>
    </message>
    <message>
        <source>-andamento</source>
        <comment>file name suffix</comment>
        <translation>-trend</translation>
    </message>
    <message>
        <source>-rapporto.pdf</source>
        <comment>file name suffix</comment>
        <translation>-report.pdf</translation>
    </message>
</context>
<context>
    <name>calorvue::NoteBox</name>
    <message>
        <source>NOTA</source>
        <translation>NOTE</translation>
    </message>
    <message>
        <source>Invio salva la nota, Maiusc+Invio va a capo, Esc annulla.</source>
        <translation>Enter saves the note, Shift+Enter starts a new line, Esc cancels.</translation>
    </message>
    <message>
        <source>Testo della nota</source>
        <translation>Note text</translation>
    </message>
</context>
<context>
    <name>calorvue::RunDetailsPanel</name>
    <message>
        <source>Dettagli della prova</source>
        <translation>Run details</translation>
    </message>
    <message>
        <source>Wafer (n. serie):</source>
        <translation>Wafer (serial):</translation>
    </message>
    <message>
        <source>Camera / stazione:</source>
        <translation>Chamber / station:</translation>
    </message>
    <message>
        <source>Lotto:</source>
        <translation>Lot:</translation>
    </message>
    <message>
        <source>Commento:</source>
        <translation>Comment:</translation>
    </message>
    <message>
        <source>Apparecchiatura: %1 · Operatore: %2</source>
        <translation>Equipment: %1 · Operator: %2</translation>
    </message>
</context>
<context>
    <name>calorvue::UpDownArrows</name>
    <message>
        <source>Aumenta</source>
        <translation>Increase</translation>
    </message>
    <message>
        <source>Diminuisci</source>
        <translation>Decrease</translation>
    </message>
</context>
<context>
    <name>calorvue::WaferPlacePicker</name>
    <message>
        <source>Posizioni sulla fetta</source>
        <translation>Positions on the wafer</translation>
    </message>
    <message>
        <source>TC%1 posizione %2</source>
        <translation>TC%1 position %2</translation>
    </message>
    <message>
        <source>Fetta con 40 posizioni; clic su una posizione per metterci TC%1. </source>
        <translation>Wafer with 40 positions; click a position to put TC%1 there. </translation>
    </message>
</context>
<context>
    <name>calorvue::frmAboutExp</name>
    <message>
        <source>Informazioni su </source>
        <translation>About </translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Informazioni su </source>
        <translation>About </translation>
    </message>
    <message>
        <source>LEGGI TC</source>
        <translation>READ TC</translation>
    </message>
    <message>
        <source>Barra dei messaggi</source>
        <translation>Message bar</translation>
    </message>
    <message>
        <source>CONFIGURAZIONE</source>
        <translation>CONFIGURATION</translation>
    </message>
    <message>
        <source>IMPOSTAZIONI</source>
        <translation>SETTINGS</translation>
    </message>
    <message>
        <source>LEGGI   TC</source>
        <translation>READ   TC</translation>
    </message>
    <message>
        <source>APRI REGISTRAZIONE</source>
        <translation>OPEN RECORDING</translation>
    </message>
    <message>
        <source>ESCI</source>
        <translation>EXIT</translation>
    </message>
    <message>
        <source>CONFERMA</source>
        <translation>CONFIRM</translation>
    </message>
    <message>
        <source>ANNULLA</source>
        <translation>CANCEL</translation>
    </message>
    <message>
        <source>AVVIA REGISTRAZIONE</source>
        <translation>START RECORDING</translation>
    </message>
    <message>
        <source>FERMA REGISTRAZIONE</source>
        <translation>STOP RECORDING</translation>
    </message>
    <message>
        <source>CONFRONTA</source>
        <translation>COMPARE</translation>
    </message>
    <message>
        <source>RAPPORTO</source>
        <translation>REPORT</translation>
    </message>
    <message>
        <source>CALIBRAZIONE</source>
        <translation>CALIBRATION</translation>
    </message>
    <message>
        <source>FINE LETTURA</source>
        <translation>END READING</translation>
    </message>
    <message>
        <source>Apre una registrazione di riferimento da confrontare con quella in riproduzione</source>
        <translation>Opens a reference recording to compare with the one being replayed</translation>
    </message>
    <message>
        <source>Salva il rapporto della registrazione in riproduzione in PDF e JSON</source>
        <translation>Saves the report of the recording being replayed as PDF and JSON</translation>
    </message>
    <message>
        <source>Calcola i nuovi offset dalla registrazione di una stasi a temperatura nota</source>
        <translation>Computes new offsets from the recording of a soak at a known temperature</translation>
    </message>
    <message>
        <source> - Ver. </source>
        <translation> - Ver. </translation>
    </message>
    <message>
        <source>Impossibile salvare </source>
        <translation>Cannot save </translation>
    </message>
    <message>
        <source>Dimensione della finestra non salvata: </source>
        <translation>Window size not saved: </translation>
    </message>
    <message>
        <source>Sei sicuro di voler uscire?</source>
        <translation>Are you sure you want to exit?</translation>
    </message>
</context>
</TS>
