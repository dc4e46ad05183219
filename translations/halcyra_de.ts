<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Colours</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Burgunderrot</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Creme</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Green-Blue</source>
        <translation>Grünblau</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Perwinkle</source>
        <translation>Lavendelblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Yellow-Green</source>
        <translation>Gelbgrün</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD.</source>
        <translation>%1 ist kein Datum der Form JJJJ-MM-TT.</translation>
    </message>
    <message>
        <source>Interior-design readings from a sun sign.</source>
        <translation>Einrichtungsdeutungen nach dem Sternzeichen.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Writes the reading to OUT, with no window, and ends. OUT&apos;s extension gives the format: .pdf, .png, .txt, .html or .gpl.</source>
        <translation>Schreibt die Deutung ohne Fenster nach AUSGABE und beendet sich. Die Endung von AUSGABE bestimmt das Format: .pdf, .png, .txt, .html oder .gpl.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>AUSGABE</translation>
    </message>
    <message>
        <source>The birth date whose reading --export writes, instead of a saved reading.</source>
        <translation>Das Geburtsdatum, dessen Deutung --export schreibt, anstelle einer gespeicherten Deutung.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>A saved reading (.hcy) to show, or with --export to write.</source>
        <translation>Eine gespeicherte Deutung (.hcy) zum Anzeigen oder, mit --export, zum Schreiben.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[datei]</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>es kann immer nur eine Datei geöffnet werden.</translation>
    </message>
    <message>
        <source>--birth-date goes with --export.</source>
        <translation>--birth-date geht nur zusammen mit --export.</translation>
    </message>
    <message>
        <source>give either a saved reading or --birth-date, not both.</source>
        <translation>gib entweder eine gespeicherte Deutung oder --birth-date an, nicht beides.</translation>
    </message>
    <message>
        <source>--export needs a saved reading or --birth-date.</source>
        <translation>--export braucht eine gespeicherte Deutung oder --birth-date.</translation>
    </message>
    <message>
        <source>%1 cannot be exported: name the output .pdf, .png, .txt, .html or .gpl.</source>
        <translation>%1 kann nicht exportiert werden: Die Ausgabedatei muss auf .pdf, .png, .txt, .html oder .gpl enden.</translation>
    </message>
</context>
<context>
    <name>Cusp</name>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the date in the cusp note, in QDate::toString() form: 23 October 1990</comment>
        <translation>d. MMMM yyyy</translation>
    </message>
    <message>
        <source>Born on the cusp: the Sun moved from %1 into %2 on %3 at %4 UTC (%5 here).</source>
        <comment>%1 and %2 are signs, %3 a date, %4 and %5 times: in UTC and in the computer&apos;s time zone</comment>
        <translation>An der Grenze zweier Sternzeichen geboren: Die Sonne wechselte am %3 um %4 UTC (%5 Uhr Ortszeit) vom Zeichen %1 ins Zeichen %2.</translation>
    </message>
    <message>
        <source>Read the %1 reading</source>
        <comment>%1 is a sign</comment>
        <translation>Die Deutung für %1 lesen</translation>
    </message>
</context>
<context>
    <name>FarewellTexts</name>
    <message>
        <source>Programs like Halcyra can only be made, and kept up to date, with the support of users like you. The best way to give us that support is to visit the Orvane Forum at %1 regularly, and to join in all its discussions.</source>
        <translation>Programme wie Halcyra können nur mit der Unterstützung von Nutzern wie dir entstehen und auf dem neuesten Stand bleiben. Am besten gibst du uns diese Unterstützung, indem du regelmäßig das Orvane Forum auf %1 besuchst und dich an all seinen Diskussionen beteiligst.</translation>
    </message>
    <message>
        <source>Please visit the Orvane Forum at %1 regularly and take part in its discussions. Without your visits and your posts we cannot keep maintaining these free programs, so please drop in and have your say.</source>
        <translation>Bitte besuch regelmäßig das Orvane Forum auf %1 und beteilige dich an seinen Diskussionen. Ohne deine Besuche und Beiträge können wir diese kostenlosen Programme nicht weiter pflegen. Also schau bitte vorbei und rede mit!</translation>
    </message>
    <message>
        <source>The Orvane Forum at %1 is a free online discussion forum on esoteric subjects. Please do visit it regularly and so help us to maintain this program.</source>
        <translation>Das Orvane Forum auf %1 ist ein kostenloses Online-Diskussionsforum zu esoterischen Themen. Bitte besuch es regelmäßig und hilf uns so, dieses Programm zu pflegen.</translation>
    </message>
    <message>
        <source>The Orvane Forum at %1 needs your help. Every time you visit it and take part in one of its discussions, you help us to maintain this program and to develop more free programs like it.</source>
        <translation>Das Orvane Forum auf %1 braucht deine Hilfe. Jedes Mal, wenn du es besuchst und dich an einer seiner Diskussionen beteiligst, hilfst du uns, dieses Programm zu pflegen und weitere kostenlose Programme wie dieses zu entwickeln.</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Bitte gib einen gültigen Tag oder Monat ein!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Bitte gib einen gültigen Tag oder Monat ein !</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>Januar</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Februar</translation>
    </message>
    <message>
        <source>March</source>
        <translation>März</translation>
    </message>
    <message>
        <source>April</source>
        <translation>April</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juni</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juli</translation>
    </message>
    <message>
        <source>August</source>
        <translation>August</translation>
    </message>
    <message>
        <source>September</source>
        <translation>September</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Oktober</translation>
    </message>
    <message>
        <source>November</source>
        <translation>November</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Dezember</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Bitte überprüfe die Datei.</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>Halcyra läuft bereits.</translation>
    </message>
</context>
<context>
    <name>PromoTexts</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by offering a fully branded edition of this software from your own website. Click here to learn more.</source>
        <translation>Geschäftsidee für zu Hause: Starte dein eigenes Internet-Business mit einer komplett eigenen Markenversion dieser Software auf deiner Website. Klick hier für mehr Infos.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on this program and give it away free to your visitors, so that every copy keeps bringing them back to you.</source>
        <translation>Deine Marke auf dieser Software: Setz deinen Namen, dein Logo und deine Webadresse auf dieses Programm und verschenk es an deine Besucher. So bringt dir jede Kopie sie zurück.</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>%1
This folder does not exist. Please choose another folder.</source>
        <translation>%1
Dieser Ordner existiert nicht. Bitte wähle einen anderen Ordner.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Please choose another file.</source>
        <translation>%1
Diese Datei ist schreibgeschützt. Bitte wähle eine andere Datei.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Please choose another folder.</source>
        <translation>%1
Dieser Ordner ist schreibgeschützt. Bitte wähle einen anderen Ordner.</translation>
    </message>
</context>
<context>
    <name>ReadingCaptions</name>
    <message>
        <source>Sun Sign</source>
        <translation>Sternzeichen</translation>
    </message>
    <message>
        <source>Design Keywords</source>
        <translation>Stichworte zur Einrichtung</translation>
    </message>
    <message>
        <source>Design Favourite Color</source>
        <translation>Lieblingsfarbe</translation>
    </message>
    <message>
        <source>Design Other Favourite Colors</source>
        <translation>Weitere Lieblingsfarben</translation>
    </message>
    <message>
        <source>Design Style</source>
        <translation>Einrichtungsstil</translation>
    </message>
    <message>
        <source>Design Signature</source>
        <translation>Persönliche Note</translation>
    </message>
    <message>
        <source>Design Attributes</source>
        <translation>Gestaltungsmerkmale</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Element</translation>
    </message>
    <message>
        <source>Rulling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Glückszahl</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Glücksfarbe</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Glückstag</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Geburtsstein</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Kompatibilität</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>Prominente</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Positive Eigenschaften</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Negative Eigenschaften</translation>
    </message>
    <message>
        <source>Halcyra Details</source>
        <translation>Halcyra-Details</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Sternzeichen-Details</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Halcyra reading: %1</source>
        <translation>Halcyra-Deutung: %1</translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>It could not be drawn.</source>
        <translation>Der Inhalt konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Der Drucker %1 konnte nicht verwendet werden.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The reading was not printed.
%1</source>
        <translation>Die Deutung wurde nicht gedruckt.
%1</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>Das PDF</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>Das Bild</translation>
    </message>
    <message>
        <source>The palette</source>
        <translation>Die Farbpalette</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>Als Bild exportieren</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Farbpalette exportieren</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>GIMP-Palette (*.gpl)</translation>
    </message>
</context>
<context>
    <name>ReadingMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>Unsere &amp;Website besuchen</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Nach &amp;Updates suchen</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>Ü&amp;ber das Programm</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Sp&amp;enden</translation>
    </message>
</context>
<context>
    <name>ReferralPlaceholder</name>
    <message>
        <source>Your Name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Deine E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Deine Nachricht</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Name deines Freundes</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-Mail deines Freundes</translation>
    </message>
</context>
<context>
    <name>SavedReading</name>
    <message>
        <source>Halcyra (*.hcy)</source>
        <translation>Halcyra (*.hcy)</translation>
    </message>
    <message>
        <source>The reading</source>
        <translation>Die Deutung</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Quelldatei auswählen</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <translation>Widder</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feuer</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Dienstag</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Kardinal</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Löwe, Schütze</translation>
    </message>
    <message>
        <source>William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin</source>
        <translation>William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin</translation>
    </message>
    <message>
        <source>You will do well showing off bold colors. Try a bright red wall or a striking modern painting.</source>
        <translation>Kräftige Farben stehen dir. Probier eine knallrote Wand oder ein auffälliges modernes Bild.</translation>
    </message>
    <message>
        <source>Modern , Avant - Garde</source>
        <translation>Modern, avantgardistisch</translation>
    </message>
    <message>
        <source>Orange , Yellow</source>
        <translation>Orange, Gelb</translation>
    </message>
    <message>
        <source>Designer posters of sportsmen and gym equipment will add glamor to your house.</source>
        <translation>Designerposter von Sportstars und Fitnessgeräte verleihen deinem Zuhause Glamour.</translation>
    </message>
    <message>
        <source>You will be leaders in everything. Your home will reflect your energy. You like spaces that feel bold, lively and full of bright ideas.</source>
        <translation>Du gehst in allem voran, und dein Zuhause spiegelt deine Energie. Du magst mutige, lebendige Räume voller guter Ideen.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, always eager to be the first to try a new idea and the first to step through an unopened door. You are energetic, courageous and full of enthusiasm, and your confidence often inspires the people around you to follow your lead. You love a good challenge and rarely back away from it, treating every obstacle as a chance to prove what you can do. You are honest and direct, so people always know where they stand with you, and you expect the same in return. You think quickly, act decisively and bring a spark of energy to any project you take on. Your generous spirit means you will readily defend friends and loved ones, and your warmth and optimism make you a lively and loyal companion.</source>
        <translation>Du hast auf deinem Gebiet echten Pioniergeist: Neue Ideen willst du sofort ausprobieren, und durch eine noch ungeöffnete Tür gehst du am liebsten als Erstes. Du bist energiegeladen, mutig und voller Begeisterung, und deine Zuversicht bringt die Menschen um dich herum oft dazu, dir zu folgen. Du liebst Herausforderungen und weichst ihnen selten aus; jedes Hindernis ist für dich eine Chance zu zeigen, was du kannst. Du bist ehrlich und direkt, sodass die Leute bei dir immer wissen, woran sie sind, und dasselbe erwartest du auch von ihnen. Du denkst schnell, handelst entschlossen und bringst frischen Schwung in jedes Projekt, das du anpackst. Dank deiner Großzügigkeit stehst du Freunden und Liebsten jederzeit bei, und mit deiner Wärme und deinem Optimismus bist du eine lebhafte und treue Gesellschaft.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have things your own way and can become impatient when others do not move as quickly as you do. You sometimes act before you think, rushing headlong into risky situations without stopping to weigh up the consequences first. Your temper can flare up suddenly, and you may say things in the heat of the moment that you later regret. You can be selfish when you are chasing a goal, forgetting the needs and feelings of the people around you. You may also lose interest in a project once the excitement has faded, leaving others to finish what you started.</source>
        <translation>Du kannst arrogant und herrisch sein. Du setzt gern deinen Kopf durch und wirst ungeduldig, wenn andere nicht so schnell sind wie du. Manchmal handelst du, bevor du denkst, und stürzt dich Hals über Kopf in riskante Situationen, ohne vorher die Folgen abzuwägen. Dein Temperament kann plötzlich aufbrausen, und in der Hitze des Gefechts sagst du vielleicht Dinge, die du später bereust. Wenn du ein Ziel verfolgst, kannst du egoistisch sein und die Bedürfnisse und Gefühle der Menschen um dich herum vergessen. Außerdem verlierst du manchmal das Interesse an einem Projekt, sobald der Reiz des Neuen verflogen ist, und überlässt es anderen, zu Ende zu bringen, was du begonnen hast.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Stier</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Erde</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Freitag</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Smaragd</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fix</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Steinbock, Jungfrau</translation>
    </message>
    <message>
        <source>William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray</source>
        <translation>William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray</translation>
    </message>
    <message>
        <source>You will usually unwind at home. Choose soft sofas, thick rugs and natural materials. A few healthy green plants will make it feel relaxed.</source>
        <translation>Du entspannst am liebsten zu Hause. Wähle weiche Sofas, dicke Teppiche und Naturmaterialien. Ein paar grüne Pflanzen sorgen für Ruhe.</translation>
    </message>
    <message>
        <source>Cozy , Intimate</source>
        <translation>Gemütlich, intim</translation>
    </message>
    <message>
        <source>Yellow , Green</source>
        <translation>Gelb, Grün</translation>
    </message>
    <message>
        <source>Add something that appeals to your mood like flowers or paintings.</source>
        <translation>Gönn dir etwas, das deiner Stimmung entspricht, etwa Blumen oder Gemälde.</translation>
    </message>
    <message>
        <source>You will be more inclined towards earthy hues. You love comfort, quality and natural fabrics above all.</source>
        <translation>Du neigst zu erdigen Farbtönen. Komfort, Qualität und Naturstoffe gehen dir über alles.</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. You work steadily towards your goals and rarely give up once you have set your heart on something. You are reliable and practical, and people around you know they can count on you in good times and bad. You have a deep love of comfort and beauty, and you appreciate fine food, soft fabrics, good music and the simple pleasures of a well-kept home. You are loyal and affectionate to your friends and family, and your calm presence has a way of settling everyone around you. You handle money sensibly and like to build lasting security for yourself and your family in the years ahead. Your quiet strength, common sense and warm heart make you a steady anchor for everyone who is lucky enough to share your life.</source>
        <translation>Du bist von Natur aus geduldig und ausdauernd. Du arbeitest beständig auf deine Ziele hin und gibst selten auf, wenn du dir etwas fest vorgenommen hast. Du bist zuverlässig und praktisch veranlagt, und die Menschen um dich herum wissen, dass sie in guten wie in schlechten Zeiten auf dich zählen können. Du liebst Komfort und Schönheit und schätzt gutes Essen, weiche Stoffe, schöne Musik und die einfachen Freuden eines gepflegten Zuhauses. Deinen Freunden und deiner Familie bist du treu und herzlich zugetan, und deine gelassene Art lässt alle um dich herum zur Ruhe kommen. Du gehst vernünftig mit Geld um und schaffst gern dauerhafte Sicherheit für dich und deine Familie in den kommenden Jahren. Deine stille Stärke, dein gesunder Menschenverstand und dein warmes Herz machen dich zu einem festen Anker für alle, die das Glück haben, ihr Leben mit dir zu teilen.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to persuade you to change it. You can be possessive about the people and things you love, and you may become jealous when you feel insecure. You often resist change simply because it is unfamiliar, even when it would clearly be good for you. You can also be too fond of comfort and luxury, and may overindulge.</source>
        <translation>Du bist sehr stur und unflexibel. Hast du dich einmal entschieden, ist es fast unmöglich, dich umzustimmen. Du kannst Menschen und Dingen gegenüber, die du liebst, besitzergreifend sein und eifersüchtig werden, wenn du dich unsicher fühlst. Oft wehrst du dich gegen Veränderungen, nur weil sie ungewohnt sind, selbst wenn sie dir offensichtlich guttun würden. Außerdem hängst du manchmal zu sehr an Komfort und Luxus und neigst dazu, es zu übertreiben.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Zwillinge</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Luft</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Merkur</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mittwoch</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Veränderlich</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Wassermann, Waage</translation>
    </message>
    <message>
        <source>Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush</source>
        <translation>Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush</translation>
    </message>
    <message>
        <source>You can try out bright electric colors. Mix playful patterns with light furniture that you can move around easily.</source>
        <translation>Probier leuchtende Knallfarben. Kombiniere verspielte Muster mit leichten Möbeln, die sich gut umstellen lassen.</translation>
    </message>
    <message>
        <source>Change , Variety</source>
        <translation>Wandel, Vielfalt</translation>
    </message>
    <message>
        <source>Blue , Green</source>
        <translation>Blau, Grün</translation>
    </message>
    <message>
        <source>You can keep pairs of anything.</source>
        <translation>Du kannst alles paarweise aufstellen.</translation>
    </message>
    <message>
        <source>You will be on the move all the time. Your rooms should be flexible, airy and easy to change whenever needed.</source>
        <translation>Du bist ständig in Bewegung. Deine Räume sollten flexibel, luftig und jederzeit leicht veränderbar sein.</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a rare gift for fitting into almost any company or situation. You are curious, witty and quick to learn, and your mind is forever buzzing with fresh ideas and interesting questions. You are a natural communicator who can talk to anyone about anything, and your conversation is lively, clever and full of humor. You love variety and change, you adore travel, books and new faces, and you bring a youthful sense of fun and lightness wherever you go. You can juggle several tasks at once with ease and you are wonderfully resourceful when plans change at the last minute. Your charm and versatility win you friends almost everywhere, and your playful outlook keeps life interesting for everyone around you.</source>
        <translation>Du bist sehr anpassungsfähig und hast die seltene Gabe, dich in fast jede Gesellschaft und jede Situation einzufügen. Du bist neugierig, witzig und lernst schnell, und in deinem Kopf schwirren ständig neue Ideen und spannende Fragen herum. Du bist ein Kommunikationstalent, kannst mit allen über alles reden, und deine Unterhaltungen sind lebhaft, klug und voller Humor. Du liebst Abwechslung und Veränderung, Reisen, Bücher und neue Gesichter, und wohin du auch gehst, bringst du jugendlichen Spaß und Leichtigkeit mit. Du jonglierst mühelos mit mehreren Aufgaben gleichzeitig und bist wunderbar einfallsreich, wenn sich Pläne in letzter Minute ändern. Mit deinem Charme und deiner Vielseitigkeit gewinnst du fast überall Freunde, und deine verspielte Art sorgt dafür, dass das Leben für alle um dich herum spannend bleibt.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You may start many projects with great enthusiasm but lose interest before they are finished. You can be restless and easily bored, always looking for the next exciting new thing to capture your attention. Your changing moods and opinions can make you seem unreliable or even two-faced to others. You sometimes talk too much and listen too little, and you may spread gossip without meaning any harm. You can be superficial, skimming the surface of things rather than going deep.</source>
        <translation>Deine Leistungen sind unbeständig. Du beginnst vielleicht viele Projekte mit großer Begeisterung, verlierst aber das Interesse, bevor sie fertig sind. Du kannst rastlos sein und dich schnell langweilen, immer auf der Suche nach der nächsten aufregenden Sache, die deine Aufmerksamkeit fesselt. Deine wechselnden Launen und Meinungen können dich für andere unzuverlässig oder sogar falsch wirken lassen. Manchmal redest du zu viel und hörst zu wenig zu, und vielleicht verbreitest du Klatsch, ohne es böse zu meinen. Du kannst oberflächlich sein und die Dinge nur streifen, statt in die Tiefe zu gehen.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Krebs</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Wasser</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>Mond</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Montag</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Fische, Skorpion</translation>
    </message>
    <message>
        <source>Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana</source>
        <translation>Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana</translation>
    </message>
    <message>
        <source>Keep lots of comfortable cushions and pillows spread across your sofas. Display family photographs and keepsakes on every shelf and table.</source>
        <translation>Verteile viele bequeme Kissen auf deinen Sofas. Stell Familienfotos und Andenken auf jedes Regal und jeden Tisch.</translation>
    </message>
    <message>
        <source>Warm , Caring</source>
        <translation>Warm, fürsorglich</translation>
    </message>
    <message>
        <source>Perwinkle , Pearl</source>
        <translation>Lavendelblau, Perlweiß</translation>
    </message>
    <message>
        <source>A family photo will keep you oriented with your family.</source>
        <translation>Ein Familienfoto hält dich mit deiner Familie verbunden.</translation>
    </message>
    <message>
        <source>You ideas will be homely and imaginative. You want a cozy nest where the family feels safe.</source>
        <translation>Deine Ideen sind wohnlich und fantasievoll: ein Nest, in dem die Familie geborgen ist.</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally feel the moods of the people around you long before they say a word. You are caring, nurturing and deeply devoted to your family, and home is the place where your heart truly lives. You have a wonderful memory and treasure the past, keeping old photographs, letters and cherished keepsakes close to you. You are intuitive, imaginative and remarkably perceptive, and you very often sense exactly what someone needs before they even ask for it. You are loyal to the people you love and will go to great lengths to protect them from harm. Your kindness makes others feel safe, and friends come to you for comfort, good advice and a warm meal. You are also tenacious, and once you decide to hold on to something you rarely let it go. Your gentle strength and generous heart make you a truly comforting presence in any home.</source>
        <translation>Du bist sehr feinfühlig und spürst die Stimmungen der Menschen um dich herum meist lange, bevor sie ein Wort sagen. Du bist fürsorglich, liebevoll und deiner Familie tief verbunden, und dein Zuhause ist der Ort, an dem dein Herz wirklich wohnt. Du hast ein wunderbares Gedächtnis und hältst die Vergangenheit in Ehren: Alte Fotos, Briefe und liebgewonnene Andenken bewahrst du gern in deiner Nähe auf. Du bist intuitiv, fantasievoll und bemerkenswert aufmerksam und spürst sehr oft genau, was andere brauchen, noch bevor sie darum bitten. Den Menschen, die du liebst, bist du treu, und du tust alles, um sie vor Schaden zu bewahren. Bei dir fühlen sich andere geborgen, und Freunde kommen zu dir, um Trost, guten Rat und eine warme Mahlzeit zu finden. Du bist auch beharrlich: Wenn du dich entschieden hast, an etwas festzuhalten, lässt du es selten wieder los. Deine sanfte Stärke und dein großes Herz machen dich in jedem Zuhause zu einer wirklich tröstlichen Gegenwart.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand up well to criticism, taking even gentle remarks to heart. You can be overly sensitive and easily hurt, and you may withdraw into your shell when you feel wounded. You sometimes cling to the past and find it hard to let go of old hurts, grudges and disappointments that are best left behind. Your protective nature can turn into possessiveness, and you may smother the people you love. You can be manipulative when you feel insecure, using guilt to get your way. Your worries may sometimes grow far larger than the problems behind them.</source>
        <translation>Du bist sehr launisch und verträgst Kritik schlecht; selbst sanfte Bemerkungen nimmst du dir zu Herzen. Du kannst überempfindlich und leicht verletzlich sein und ziehst dich in dein Schneckenhaus zurück, wenn du gekränkt bist. Manchmal klammerst du dich an die Vergangenheit, und es fällt dir schwer, alte Verletzungen, Groll und Enttäuschungen loszulassen, die du besser hinter dir lassen solltest. Deine beschützende Art kann in Besitzdenken umschlagen, und vielleicht erdrückst du die Menschen, die du liebst, mit deiner Fürsorge. Wenn du dich unsicher fühlst, kannst du manipulativ werden und mit Schuldgefühlen deinen Willen durchsetzen. Deine Sorgen wachsen manchmal weit über die Probleme hinaus, die hinter ihnen stehen.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Löwe</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Sonne</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Gold</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Sonntag</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubin</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Widder, Schütze</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna</source>
        <translation>Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna</translation>
    </message>
    <message>
        <source>Try out something adventurous with fancy light fittings. Add gold accents, warm colors and a grand mirror for a bold statement.</source>
        <translation>Wag etwas Ausgefallenes mit extravaganten Leuchten. Goldene Akzente, warme Farben und ein großer Spiegel setzen ein Zeichen.</translation>
    </message>
    <message>
        <source>Creative , Regal, Imaginative</source>
        <translation>Kreativ, königlich, fantasievoll</translation>
    </message>
    <message>
        <source>Red , Purple</source>
        <translation>Rot, Purpur</translation>
    </message>
    <message>
        <source>You can display a full length mirror or a family photo album.</source>
        <translation>Stell einen großen Ganzkörperspiegel oder ein Familienfotoalbum auf.</translation>
    </message>
    <message>
        <source>You will like to have a sunny and warm home. Your rooms should feel grand and welcoming, with space to entertain your guests.</source>
        <translation>Du liebst ein sonniges, warmes Zuhause. Deine Räume sollen großzügig und einladend sein, mit Platz für Gäste.</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. You walk into a room and people notice you, drawn to your warmth, your confidence and your natural sense of style. You are generous, big-hearted and loyal, and you truly love to share your good fortune with others.You love drama and being cast in the main role. You have a creative streak that shines in everything you do, from the way you dress to the way you entertain your guests. You are enthusiastic and optimistic, and your cheerful energy can lift the spirits of everyone around you. You are proud in the best sense, holding yourself to high standards and always striving to do things well. You are a devoted friend and a faithful partner who will always stand by the people you love through thick and thin. You enjoy luxury, color and celebration, and you know how to turn an ordinary evening into a special occasion. Your courage, dignity and kindness make you a natural role model, and people feel brighter simply for being in your company.</source>
        <translation>Du bist zum Führen geboren und hast eine magnetische Ausstrahlung. Wenn du einen Raum betrittst, bemerken dich die Leute, angezogen von deiner Wärme, deinem Selbstbewusstsein und deinem natürlichen Stilgefühl. Du bist großzügig, großherzig und treu und teilst dein Glück wirklich gern mit anderen. Du liebst große Auftritte und spielst gern die Hauptrolle. Deine kreative Ader zeigt sich in allem, was du tust, von deiner Kleidung bis zur Art, wie du deine Gäste bewirtest. Du bist begeisterungsfähig und optimistisch, und deine fröhliche Energie hebt die Stimmung aller um dich herum. Du bist stolz im besten Sinne, stellst hohe Ansprüche an dich selbst und bemühst dich immer, die Dinge gut zu machen. Freunden und Partnern hältst du hingebungsvoll die Treue und stehst den Menschen, die du liebst, durch dick und dünn bei. Du genießt Luxus, Farbe und Feste und weißt, wie man aus einem gewöhnlichen Abend einen besonderen Anlass macht. Dein Mut, deine Würde und deine Güte machen dich zu einem natürlichen Vorbild, und in deiner Gesellschaft fühlen sich die Menschen einfach besser.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded you can roar, and those around you may feel the force of your anger. You love attention and may become sulky or resentful when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes expect others to admire you without question. You may be bossy and domineering, insisting that things be done your way. You can also be extravagant, spending far too freely simply to impress people. Your stubborn pride may prevent you from admitting mistakes or apologizing, even when you know you are in the wrong. You sometimes find it very hard to share the credit with others.</source>
        <translation>Du hast ein aufbrausendes Temperament. Wenn dein Stolz verletzt ist, kannst du brüllen, und die Menschen um dich herum bekommen die volle Wucht deines Zorns zu spüren. Du liebst Aufmerksamkeit und wirst vielleicht schmollend oder nachtragend, wenn das Rampenlicht auf jemand anderen fällt. Du kannst eitel und arrogant sein und erwartest manchmal, dass andere dich bedingungslos bewundern. Du kannst herrisch und dominant sein und darauf bestehen, dass alles nach deiner Vorstellung geschieht. Außerdem kannst du verschwenderisch sein und viel zu freigiebig Geld ausgeben, nur um andere zu beeindrucken. Dein sturer Stolz hindert dich vielleicht daran, Fehler zuzugeben oder dich zu entschuldigen, selbst wenn du weißt, dass du im Unrecht bist. Manchmal fällt es dir sehr schwer, die Anerkennung mit anderen zu teilen.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Jungfrau</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Steinbock, Stier</translation>
    </message>
    <message>
        <source>Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors</source>
        <translation>Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors</translation>
    </message>
    <message>
        <source>You will have a clean and neatly decorated home with everything in its place. Choose simple furniture, natural light and plenty of concealed storage.</source>
        <translation>Dein Zuhause ist sauber und ordentlich eingerichtet, alles hat seinen Platz. Wähle schlichte Möbel, Tageslicht und viel verdeckten Stauraum.</translation>
    </message>
    <message>
        <source>Nature , Earthly</source>
        <translation>Natürlich, erdverbunden</translation>
    </message>
    <message>
        <source>Yellow-Green, Cream</source>
        <translation>Gelbgrün, Creme</translation>
    </message>
    <message>
        <source>You can keep bookshelves and glass figurines that will add beauty to your place.</source>
        <translation>Bücherregale und Glasfiguren verleihen deinen Räumen Schönheit.</translation>
    </message>
    <message>
        <source>You will pay a lot of attention to detail. Your spaces are practical, tidy and carefully planned to the inch.</source>
        <translation>Du achtest sehr auf Details. Deine Räume sind praktisch, ordentlich und bis auf den Zentimeter geplant.</translation>
    </message>
    <message>
        <source>You are very modest by nature. You prefer to let your work speak for itself rather than seek praise or attention. You are practical, hardworking and wonderfully organized, with a keen eye for detail that others often miss. You are analytical and clear-thinking, and you enjoy solving puzzles in a careful and methodical way. You are always ready to lend a helping hand, and your thoughtful service makes a real difference to the people around you. Your reliability and honesty make you someone everyone can trust.</source>
        <translation>Du bist von Natur aus sehr bescheiden. Du lässt lieber deine Arbeit für sich sprechen, statt nach Lob oder Aufmerksamkeit zu suchen. Du bist praktisch, fleißig und wunderbar organisiert und hast ein scharfes Auge für Details, die andere oft übersehen. Du denkst analytisch und klar und löst Rätsel gern sorgfältig und methodisch. Du bist immer bereit, mit anzupacken, und deine umsichtige Hilfe macht für die Menschen um dich herum einen echten Unterschied. Deine Zuverlässigkeit und Ehrlichkeit machen dich zu jemandem, dem alle vertrauen können.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overly critical of yourself and others, picking out every small flaw you see. You tend to worry too much about details and may become anxious or nervous under pressure. You can also be a perfectionist who finds it hard to relax until every last job is done.</source>
        <translation>Dein Bedürfnis nach Ordnung kann dich pingelig machen, und dann ist es schwer, dir etwas recht zu machen. Du kannst dir selbst und anderen gegenüber übermäßig kritisch sein und jeden kleinen Makel aufspüren, den du siehst. Du machst dir oft zu viele Gedanken über Details und wirst unter Druck leicht ängstlich oder nervös. Außerdem neigst du zum Perfektionismus und kannst dich erst entspannen, wenn auch die letzte Aufgabe erledigt ist.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Waage</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opal</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Wassermann, Zwillinge</translation>
    </message>
    <message>
        <source>Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot</source>
        <translation>Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot</translation>
    </message>
    <message>
        <source>You will prefer everything to be matching from the curtains to the cushions. Choose soft pastel shades and fine art.</source>
        <translation>Bei dir passt alles zusammen, von den Vorhängen bis zu den Kissen. Wähle sanfte Pastelltöne und schöne Kunst.</translation>
    </message>
    <message>
        <source>Gracious , Beauty, Peaceful, Harmony</source>
        <translation>Anmut, Schönheit, Frieden, Harmonie</translation>
    </message>
    <message>
        <source>An indoor plant in a classic container will add charm to your place.</source>
        <translation>Eine Zimmerpflanze in einem klassischen Übertopf verleiht deinem Zuhause Charme.</translation>
    </message>
    <message>
        <source>You will have everything balanced in your designing. Symmetry, harmony and graceful lines matter to you in every single room.</source>
        <translation>Bei deiner Einrichtung ist alles im Gleichgewicht. Symmetrie, Harmonie und anmutige Linien zählen in jedem Raum.</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a natural talent for seeing both sides of a story and bringing people together in harmony. You are charming, kind and sociable, and you make everyone feel welcome and at ease in your company. You have a strong sense of fairness and justice, and you will always try to find a solution that suits everyone. You love beauty in all its forms, from art and music to elegant clothes and a well-arranged room. You are romantic and affectionate, and you value close partnerships, lasting friendships and the simple joy of sharing life with someone special. Your refined taste, gentle manner and easygoing nature make you a delightful companion and a peacemaker wherever you go.</source>
        <translation>Du bist ausgesprochen diplomatisch. Du hast ein natürliches Talent dafür, beide Seiten einer Geschichte zu sehen und Menschen in Harmonie zusammenzubringen. Du bist charmant, freundlich und gesellig, und in deiner Gesellschaft fühlen sich alle willkommen und wohl. Du hast einen ausgeprägten Sinn für Fairness und Gerechtigkeit und suchst immer nach einer Lösung, die für alle passt. Du liebst Schönheit in all ihren Formen, von Kunst und Musik bis zu eleganter Kleidung und einem geschmackvoll eingerichteten Raum. Du bist romantisch und zärtlich und schätzt enge Partnerschaften, dauerhafte Freundschaften und die einfache Freude, das Leben mit einem besonderen Menschen zu teilen. Dein feiner Geschmack, deine sanfte Art und dein unkompliziertes Wesen machen dich zu einer wunderbaren Begleitung, und wo immer du hinkommst, stiftest du Frieden.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every option so carefully that you may end up doing nothing at all. You dislike conflict and may agree with others just to keep the peace. You can be vain and overly concerned with appearances, and you may judge others by how they look. You may also depend too much on others for approval, advice and support.</source>
        <translation>Es fällt dir schwer, selbst Entscheidungen zu treffen. Du wägst jede Möglichkeit so sorgfältig ab, dass du am Ende vielleicht gar nichts tust. Du magst keine Konflikte und stimmst anderen manchmal nur zu, um den Frieden zu wahren. Du kannst eitel sein und zu viel Wert auf Äußerlichkeiten legen, und vielleicht beurteilst du andere nach ihrem Aussehen. Außerdem bist du vielleicht zu sehr auf die Zustimmung, den Rat und die Unterstützung anderer angewiesen.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Skorpion</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluto und Mars</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Burgunderrot und Schwarz</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topas</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Krebs, Fische</translation>
    </message>
    <message>
        <source>John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts</source>
        <translation>John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts</translation>
    </message>
    <message>
        <source>You can go in for exotic accessories of deep red and black. Add dim lighting and rich velvet fabric for a hint of mystery.</source>
        <translation>Du magst exotische Accessoires in Tiefrot und Schwarz. Gedämpftes Licht und edler Samt sorgen für einen Hauch Geheimnis.</translation>
    </message>
    <message>
        <source>Mystery , Intense</source>
        <translation>Geheimnisvoll, intensiv</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Burgunderrot</translation>
    </message>
    <message>
        <source>Black , White</source>
        <translation>Schwarz, Weiß</translation>
    </message>
    <message>
        <source>You can keep a trunk or something similar.</source>
        <translation>Du kannst eine Truhe oder etwas Ähnliches aufstellen.</translation>
    </message>
    <message>
        <source>Your design will be passionate and bold. You love drama, depth and a hint of the unknown.</source>
        <translation>Dein Stil ist leidenschaftlich und kühn. Du liebst Drama, Tiefe und einen Hauch Mystik.</translation>
    </message>
    <message>
        <source>You are intense and ong willed people who put your whole heart into everything you do. You are determined and resourceful, and once you set a goal nothing will stand in your way. You have a sharp mind and a keen intuition that lets you see through appearances to the truth beneath. You are fiercely loyal to those you love, and your friendships run deep and last for a lifetime. You are brave in the face of difficulty and have a remarkable ability to rise again after every setback. You keep a sense of mystery about you that others find fascinating, and you can always be relied on to keep any secret. Your passion, focus and inner strength make you a powerful ally and an unforgettable friend.</source>
        <translation>Du bist intensiv und willensstark und steckst dein ganzes Herz in alles, was du tust. Du bist entschlossen und einfallsreich, und hast du dir einmal ein Ziel gesetzt, kann dich nichts aufhalten. Du hast einen scharfen Verstand und eine feine Intuition, mit der du hinter die Fassade auf die Wahrheit blickst. Den Menschen, die du liebst, bist du bedingungslos treu, und deine Freundschaften gehen tief und halten ein Leben lang. Du bleibst mutig, wenn es schwierig wird, und hast die bemerkenswerte Fähigkeit, nach jedem Rückschlag wieder aufzustehen. Du hast etwas Geheimnisvolles an dir, das andere fasziniert, und man kann sich immer darauf verlassen, dass du jedes Geheimnis für dich behältst. Mit deiner Leidenschaft, deiner Zielstrebigkeit und deiner inneren Stärke bist du eine mächtige Stütze und ein Mensch, den man nie vergisst.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You can be jealous and possessive, and you find it very hard to forgive anyone who betrays your trust. You tend to be secretive and suspicious, keeping your feelings hidden even from those close to you. When you feel wronged you may become vengeful and hold a grudge for many years. Your need for control can make you manipulative at times, especially when you feel threatened. You may also be obsessive, pursuing your goals with an intensity that wears others out.</source>
        <translation>Deine Unverblümtheit kann viele Menschen verletzen. Du kannst eifersüchtig und besitzergreifend sein, und es fällt dir sehr schwer, jemandem zu verzeihen, der dein Vertrauen missbraucht hat. Du neigst zu Verschlossenheit und Misstrauen und verbirgst deine Gefühle selbst vor denen, die dir nahestehen. Wenn du dich ungerecht behandelt fühlst, wirst du vielleicht rachsüchtig und trägst jahrelang Groll mit dir herum. Dein Bedürfnis nach Kontrolle kann dich manchmal manipulativ machen, besonders wenn du dich bedroht fühlst. Außerdem kannst du verbissen sein und deine Ziele mit einer Intensität verfolgen, die andere erschöpft.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Schütze</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purpur</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Donnerstag</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Widder, Löwe</translation>
    </message>
    <message>
        <source>Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank Sinatra</source>
        <translation>Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank Sinatra</translation>
    </message>
    <message>
        <source>Design a place with wonderful pieces of decoration. Fill your shelves with colorful souvenirs and books gathered on all your travels.</source>
        <translation>Gestalte deine Räume mit wunderschönen Dekostücken. Füll deine Regale mit bunten Souvenirs und Büchern von deinen Reisen.</translation>
    </message>
    <message>
        <source>Ethnic , Multicultural</source>
        <translation>Ethnisch, multikulturell</translation>
    </message>
    <message>
        <source>You can keep a globe or a game.</source>
        <translation>Du kannst einen Globus oder ein Spiel aufstellen.</translation>
    </message>
    <message>
        <source>Your place will be bright and cheery which makes guests feel welcome. Your design is open, relaxed and full of tales from the faraway places you have explored.</source>
        <translation>Dein Zuhause ist hell und fröhlich, Gäste fühlen sich sofort willkommen. Dein Stil ist offen, entspannt und voller Geschichten aus fernen Ländern.</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who greet every new day as an adventure waiting to happen. You are optimistic, cheerful and full of good humor, and your laughter is wonderfully infectious. You love freedom and travel, and you are never happier than when you are exploring new places, new cultures and new ideas. You are honest and open-minded, and you enjoy long conversations about life, philosophy and the meaning of things. You are generous with your time and your friendship, and you are always ready to lend a hand or share a laugh. You have a natural curiosity that keeps you reading, learning and asking questions throughout your life. You are easygoing and tolerant, and you accept people as they are without judging them. Your enthusiasm is a gift to everyone around you, and your bright and hopeful spirit can turn even a dull afternoon into something to remember.</source>
        <translation>Du bist eine unbeschwerte Frohnatur und begrüßt jeden neuen Tag wie ein Abenteuer, das nur darauf wartet, erlebt zu werden. Du bist optimistisch, fröhlich und voller Humor, und dein Lachen ist wunderbar ansteckend. Du liebst die Freiheit und das Reisen, und nie bist du glücklicher, als wenn du neue Orte, neue Kulturen und neue Ideen entdeckst. Du bist ehrlich und aufgeschlossen und genießt lange Gespräche über das Leben, die Philosophie und den Sinn der Dinge. Du bist großzügig mit deiner Zeit und deiner Freundschaft und immer bereit, mit anzupacken oder gemeinsam zu lachen. Deine natürliche Neugier sorgt dafür, dass du dein Leben lang liest, lernst und Fragen stellst. Du bist unkompliziert und tolerant und nimmst Menschen so, wie sie sind, ohne über sie zu urteilen. Deine Begeisterung ist ein Geschenk für alle um dich herum, und dein heiterer, hoffnungsvoller Geist kann sogar einen trüben Nachmittag in etwas Unvergessliches verwandeln.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good, saying exactly what you think without considering how others will feel. You can be restless and impatient, and you hate being tied down by rules or routines. You sometimes make promises you cannot keep because you agree to everything in the excitement of the moment. You may also be careless with money, details and practical matters.</source>
        <translation>Du bist manchmal direkter, als dir guttut, und sagst genau, was du denkst, ohne zu bedenken, wie sich andere dabei fühlen. Du kannst rastlos und ungeduldig sein und hasst es, dich von Regeln oder Routinen einengen zu lassen. Manchmal machst du Versprechen, die du nicht halten kannst, weil du in der Begeisterung des Augenblicks allem zustimmst. Außerdem gehst du vielleicht sorglos mit Geld, Details und praktischen Dingen um.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Steinbock</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Braun</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samstag</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granat</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Stier, Jungfrau</translation>
    </message>
    <message>
        <source>Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed Ali, Tiger Woods</source>
        <translation>Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed Ali, Tiger Woods</translation>
    </message>
    <message>
        <source>You can display family heirlooms in positions that catch the eye. Choose classic wooden furniture that is solid and built to last for ages.</source>
        <translation>Stell Erbstücke der Familie gut sichtbar aus. Wähle klassische Holzmöbel, die solide sind und ein Leben lang halten.</translation>
    </message>
    <message>
        <source>Classic , Elegance</source>
        <translation>Klassisch, elegant</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Waldgrün</translation>
    </message>
    <message>
        <source>A trophy or family heirloom.</source>
        <translation>Eine Trophäe oder ein Erbstück der Familie.</translation>
    </message>
    <message>
        <source>You will pay a lot of attention to quality and tradition. Your design is timeless and elegant, made of things that last.</source>
        <translation>Du legst großen Wert auf Qualität und Tradition. Dein Stil ist zeitlos und elegant, mit Dingen, die bleiben.</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who value history, family and the lessons of experience. You are ambitious, disciplined and hard-working, and you are prepared to climb slowly but steadily towards the top. You are responsible and dependable, and others trust you to keep your promises and finish what you start. You are practical and patient, with a realistic view of the world and a talent for careful planning. You have a dry and clever sense of humor that often surprises the people who come to know you. You are loyal to your family and friends and will work tirelessly to provide for them and keep them safe and secure. Your quiet determination and sound judgment make you a respected figure at home and at work.</source>
        <translation>Du denkst traditionell und schätzt Geschichte, Familie und die Lehren der Erfahrung. Du bist ehrgeizig, diszipliniert und fleißig und bereit, langsam, aber stetig nach oben zu klettern. Du bist verantwortungsbewusst und verlässlich, und andere vertrauen darauf, dass du deine Versprechen hältst und zu Ende bringst, was du anfängst. Du bist praktisch und geduldig, siehst die Welt realistisch und hast ein Talent für sorgfältige Planung. Du hast einen trockenen, klugen Humor, der die Menschen, die dich näher kennenlernen, oft überrascht. Deiner Familie und deinen Freunden bist du treu, und du arbeitest unermüdlich, um für sie zu sorgen und ihnen Schutz und Sicherheit zu geben. Deine stille Entschlossenheit und dein gutes Urteilsvermögen machen dich zu Hause und im Beruf zu einer geachteten Persönlichkeit.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not very open to new ideas or different ways of doing things. You can be pessimistic, expecting the worst and worrying about everything that might go wrong, which may stop you from enjoying the good things you have worked for. Your ambition may make you cold or calculating, and you sometimes put work before the people you love. You can be stubborn and set in your ways, and you find it hard to admit you are wrong. You may also be too reserved to show your feelings, which can lead others to think you do not care.</source>
        <translation>Du bist von Natur aus sehr starr und neuen Ideen oder anderen Vorgehensweisen gegenüber wenig aufgeschlossen. Du kannst pessimistisch sein, das Schlimmste erwarten und dir über alles Sorgen machen, was schiefgehen könnte, und das hält dich vielleicht davon ab, die schönen Dinge zu genießen, für die du gearbeitet hast. Dein Ehrgeiz kann dich kühl oder berechnend machen, und manchmal stellst du die Arbeit über die Menschen, die du liebst. Du kannst stur und festgefahren sein, und es fällt dir schwer zuzugeben, dass du im Unrecht bist. Außerdem bist du vielleicht zu zurückhaltend, um deine Gefühle zu zeigen, sodass andere denken könnten, du seist gleichgültig.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Wassermann</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus und Saturn</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amethyst</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens</source>
        <translation>Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens</translation>
    </message>
    <message>
        <source>You will be more interested in technology and clever gadgets than in ornaments. Choose sleek modern furniture, unusual shapes and lots of space.</source>
        <translation>Technik und clevere Gadgets interessieren dich mehr als Nippes. Wähle schlanke moderne Möbel, ungewöhnliche Formen und viel Platz.</translation>
    </message>
    <message>
        <source>Eccentric , Unique</source>
        <translation>Exzentrisch, einzigartig</translation>
    </message>
    <message>
        <source>Silver , Gold</source>
        <translation>Silber, Gold</translation>
    </message>
    <message>
        <source>A high definition TV or laptop will be your idea of decoration.</source>
        <translation>Ein HD-Fernseher oder ein Laptop ist deine Vorstellung von Dekoration.</translation>
    </message>
    <message>
        <source>You will have original elements and art in your home. Your design is unique, daring and always ahead of its time.</source>
        <translation>Originelle Elemente und Kunst prägen dein Zuhause. Dein Stil ist einzigartig, gewagt und seiner Zeit voraus.</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original mind and your friendly, open manner. You are independent and inventive, always looking for new ways to see the world and new ways of doing things. You are a humanitarian at heart who cares deeply about fairness and the well-being of others. You are intelligent and forward-thinking, and your ideas are often years ahead of their time. You enjoy good company and lively debate, and you treat everyone as an equal whatever their background. You are tolerant, open-minded and refreshingly honest, and never afraid to stand apart from the crowd. Your unique outlook, your loyalty to your friends and your belief in a better future make you an inspiring and unforgettable presence in any group.</source>
        <translation>Du hast eine magnetische Ausstrahlung, und die Menschen fühlen sich von deinem originellen Geist und deiner freundlichen, offenen Art angezogen. Du bist unabhängig und erfinderisch und suchst immer nach neuen Sichtweisen auf die Welt und neuen Wegen, Dinge anzugehen. Du bist zutiefst menschenfreundlich, und Fairness und das Wohl anderer liegen dir sehr am Herzen. Du bist intelligent und vorausschauend, und deine Ideen sind ihrer Zeit oft um Jahre voraus. Du genießt gute Gesellschaft und lebhafte Diskussionen und begegnest allen auf Augenhöhe, ganz gleich, woher sie kommen. Du bist tolerant, aufgeschlossen und erfrischend ehrlich und hast nie Angst, aus der Masse herauszustechen. Deine einzigartige Sichtweise, deine Treue zu deinen Freunden und dein Glaube an eine bessere Zukunft machen dich in jeder Gruppe zu einer inspirierenden und unvergesslichen Persönlichkeit.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at a safe distance. You can be detached and aloof, and you may seem cool or unemotional even to those closest to you. You are fiercely independent and dislike being told what to do, which can make you rebellious or contrary. You can be stubborn about your opinions and unwilling to listen to other points of view. You sometimes act unpredictably, changing plans without warning and leaving friends and family unsure of what you will do next or where they stand with you. You may care more about humanity as a whole than you do about the individuals in your life.</source>
        <translation>Trotz deiner freundlichen Art findest du nicht so leicht Freunde, weil du andere auf sicherem Abstand hältst. Du kannst distanziert und unnahbar sein und wirkst selbst auf die Menschen, die dir am nächsten stehen, vielleicht kühl oder gefühllos. Du bist äußerst unabhängig und lässt dir nicht gern sagen, was du tun sollst, was dich rebellisch oder widerspenstig machen kann. Du kannst stur an deinen Meinungen festhalten und nicht bereit sein, dir andere Standpunkte anzuhören. Manchmal handelst du unberechenbar, änderst ohne Vorwarnung deine Pläne und lässt Freunde und Familie im Unklaren darüber, was du als Nächstes tust oder woran sie bei dir sind. Vielleicht liegt dir die Menschheit als Ganzes mehr am Herzen als die einzelnen Menschen in deinem Leben.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Fische</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptun und Jupiter</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aquamarin</translation>
    </message>
    <message>
        <source>Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis</source>
        <translation>Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis</translation>
    </message>
    <message>
        <source>You will be interested in sea colored stuff such as blues and greens. Add soft fabrics, flowing curtains and a small water feature.</source>
        <translation>Dich ziehen Meeresfarben wie Blau- und Grüntöne an. Ergänze weiche Stoffe, fließende Vorhänge und einen kleinen Zimmerbrunnen.</translation>
    </message>
    <message>
        <source>Mix and Match, New Look</source>
        <translation>Stilmix, neuer Look</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Meergrün</translation>
    </message>
    <message>
        <source>Green-Blue</source>
        <translation>Grünblau</translation>
    </message>
    <message>
        <source>Decorative masks will be a hit with you.</source>
        <translation>Dekorative Masken gefallen dir besonders.</translation>
    </message>
    <message>
        <source>You will find it difficult to decide on one style, since so many ideas appeal to you. Your design will be dreamy, soft and gently romantic.</source>
        <translation>Du kannst dich kaum für einen Stil entscheiden, weil dich so viele Ideen reizen. Dein Stil wird verträumt, sanft und romantisch.</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured, and you get along easily with all kinds of people. You are compassionate and very kind, and you feel the joys and sorrows of others as if they were your own. You are deeply imaginative, with a rich inner world full of dreams, music and poetry. You are intuitive and artistic, and you often express your deepest feelings through painting, dance, writing or other creative work that touches the heart. You are gentle and generous, always ready to help anyone in need without asking for anything in return. Your sensitivity, warmth and quiet understanding make you a soothing friend and a true source of comfort to those around you.</source>
        <translation>Du bist sehr anpassungsfähig, freundlich und gutmütig und kommst mit allen möglichen Menschen leicht zurecht. Du bist mitfühlend und sehr gütig, und du empfindest die Freuden und Sorgen anderer, als wären es deine eigenen. Du hast eine reiche Fantasie und eine Innenwelt voller Träume, Musik und Poesie. Du bist intuitiv und künstlerisch begabt und drückst deine tiefsten Gefühle oft durch Malerei, Tanz, Schreiben oder andere kreative Arbeiten aus, die das Herz berühren. Du bist sanft und großzügig und immer bereit, anderen in Not zu helfen, ohne eine Gegenleistung zu erwarten. Deine Sensibilität, deine Wärme und dein stilles Verständnis machen dich für die Menschen um dich herum zu einem wohltuenden Halt und einer echten Quelle des Trostes.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim to gain attention. You can be indecisive and easily led, and you may drift without a clear sense of direction. You sometimes escape into daydreams instead of facing reality, and you may put off hard decisions hoping that problems will simply solve themselves. You can also be oversensitive and too easily hurt by careless words.</source>
        <translation>Du möchtest, dass andere mit deinen persönlichen Sorgen mitfühlen, und spielst vielleicht das Opfer, um Aufmerksamkeit zu bekommen. Du kannst unentschlossen und leicht beeinflussbar sein und ohne klare Richtung durchs Leben treiben. Manchmal flüchtest du dich in Tagträume, statt dich der Wirklichkeit zu stellen, und schiebst schwierige Entscheidungen vielleicht auf, in der Hoffnung, dass sich die Probleme von selbst lösen. Außerdem kannst du überempfindlich sein und dich von unbedachten Worten zu leicht verletzen lassen.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Möglicherweise gibt es ein Update für dieses Programm.<byte value="xd"/>Möchtest du nach einem Update suchen?</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>%1 was not saved to %2.
%3</source>
        <translation>%1 wurde nicht unter %2 gespeichert.
%3</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The name cannot be used: it is not in UTF-8.</source>
        <translation>Der Name kann nicht verwendet werden: Er ist nicht in UTF-8.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Halcyra v%1</source>
        <translation>Halcyra v%1</translation>
    </message>
    <message>
        <source>So are you having a problem deciding on a look for your home? Let Halcyra guide you to the interior design style that suits your zodiac sign. Find out the colours, the keywords and the other attributes that suit you.</source>
        <translation>Du kannst dich nicht für einen Look für dein Zuhause entscheiden? Halcyra zeigt dir den Einrichtungsstil, der zu deinem Sternzeichen passt. Entdecke die Farben, Stichworte und weiteren Merkmale, die zu dir passen.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Besuch uns: %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by offering this software under your own brand. It is easy, and it pays.</source>
        <translation>Geschäftsidee für zu Hause: Starte dein eigenes Online-Business und biete diese Software unter deiner Marke an. Es ist einfach und lohnt sich.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Hier klicken für mehr Infos</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Program Icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Halcyra v%1</source>
        <translation>Halcyra v%1</translation>
    </message>
    <message>
        <source>Visit Us Now At %1</source>
        <translation>Besuch uns auf %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Freunde werben</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>Jetzt &amp;empfehlen</translation>
    </message>
    <message>
        <source>Download More Free Programs</source>
        <translation>Mehr kostenlose Programme</translation>
    </message>
    <message>
        <source>Orvane makes free programs on a wide range of subjects: astrology, numerology, tarot, feng shui, interior design, dream meanings, love and compatibility, names and birthdays, and many more besides. Each one is small, quick to download and simple to use. There is nothing to learn and nothing to set up: type in a name or a date, press a button and read what it has to tell you. Every program is free to keep and no registration is needed. If you have enjoyed Halcyra, tell your family and friends about our programs and share them with everyone you know. The more people use them, the more new programs we can make.</source>
        <translation>Orvane entwickelt kostenlose Programme zu den verschiedensten Themen: Astrologie, Numerologie, Tarot, Feng Shui, Inneneinrichtung, Traumdeutung, Liebe und Partnerschaft, Namen und Geburtstage und vieles mehr. Jedes ist klein, schnell heruntergeladen und einfach zu bedienen. Es gibt nichts zu lernen und nichts einzurichten: Gib einen Namen oder ein Datum ein, klick auf eine Schaltfläche und lies, was das Programm dir zu sagen hat. Jedes Programm darfst du kostenlos behalten, und eine Registrierung ist nicht nötig. Wenn dir Halcyra gefallen hat, erzähl deiner Familie und deinen Freunden von unseren Programmen und teile sie mit allen, die du kennst. Je mehr Menschen sie nutzen, desto mehr neue Programme können wir entwickeln.</translation>
    </message>
    <message>
        <source>Click Here To See All Our Programs</source>
        <translation>Alle unsere Programme ansehen</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>Eine E-Mail-Adresse darf keine Leerzeichen enthalten.</translation>
    </message>
</context>
<context>
    <name>frmHalcyraResult</name>
    <message>
        <source>YOUR SUN SIGN</source>
        <translation>DEIN STERNZEICHEN</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>No reading has been written to this page.</source>
        <translation>Auf dieser Seite steht noch keine Deutung.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Als &amp;PDF exportieren...</translation>
    </message>
    <message>
        <source>Export as Pic&amp;ture...</source>
        <translation>Als B&amp;ild exportieren...</translation>
    </message>
    <message>
        <source>Export P&amp;alette...</source>
        <translation>&amp;Farbpalette exportieren...</translation>
    </message>
    <message>
        <source>&amp;Copy Reading</source>
        <translation>Deutung &amp;kopieren</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Talk about your reading with others on the Orvane Forum at %1</source>
        <translation>Sprich im Orvane Forum auf %1 mit anderen über deine Deutung</translation>
    </message>
    <message>
        <source>Reading Pages</source>
        <translation>Deutungsseiten</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Herrscherplanet</translation>
    </message>
    <message>
        <source>Sun Sign Picture</source>
        <translation>Sternzeichenbild</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Join the discussions on the Orvane Forum</source>
        <translation>Mach mit bei den Diskussionen im Orvane Forum</translation>
    </message>
    <message>
        <source>Visit us now at %1</source>
        <translation>Besuch uns jetzt auf %1</translation>
    </message>
    <message>
        <source>Halcyra tells you more about the interior design styles that suit people of each zodiac sign: their design style and signature, their favourite colours and the other design attributes that make a home feel like their own.</source>
        <translation>Halcyra verrät dir mehr über die Einrichtungsstile, die zu den Menschen jedes Sternzeichens passen: ihren Stil und ihre persönliche Note, ihre Lieblingsfarben und weitere Merkmale, mit denen sich ein Zuhause wie das eigene anfühlt.</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Gespeicherte Deutung öffnen</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Persönliche Angaben</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <comment>label before the three date lists</comment>
        <translation>Geburtsdatum</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Birth Month</source>
        <translation>Geburtsmonat</translation>
    </message>
    <message>
        <source>Birth Year</source>
        <translation>Geburtsjahr</translation>
    </message>
    <message>
        <source>&amp;Get My Halcyra Reading</source>
        <translation>Meine Deutung &amp;anzeigen</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Bitte gib zwei verschiedene E-Mail-Adressen ein.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Bitte gib eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Bitte gib deinen Namen ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Bitte gib deine Nachricht ein.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Bitte gib den Namen deines Freundes ein.</translation>
    </message>
</context>
</TS>
