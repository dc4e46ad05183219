<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Colours</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crème</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Vert forêt</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Green-Blue</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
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
        <translation>Pervenche</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Vert marin</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Vert marin</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Yellow-Green</source>
        <translation>Jaune-vert</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD.</source>
        <translation>%1 n&apos;est pas une date au format AAAA-MM-JJ.</translation>
    </message>
    <message>
        <source>Interior-design readings from a sun sign.</source>
        <translation>Des analyses de décoration intérieure d&apos;après le signe solaire.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Writes the reading to OUT, with no window, and ends. OUT&apos;s extension gives the format: .pdf, .png, .txt, .html or .gpl.</source>
        <translation>Écrit l&apos;analyse dans SORTIE, sans ouvrir de fenêtre, puis quitte. L&apos;extension de SORTIE détermine le format&#xa0;: .pdf, .png, .txt, .html ou .gpl.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SORTIE</translation>
    </message>
    <message>
        <source>The birth date whose reading --export writes, instead of a saved reading.</source>
        <translation>La date de naissance dont --export écrit l&apos;analyse, au lieu d&apos;une analyse enregistrée.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>A saved reading (.hcy) to show, or with --export to write.</source>
        <translation>Une analyse enregistrée (.hcy) à afficher ou, avec --export, à écrire.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[fichier]</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>un seul fichier peut être ouvert à la fois.</translation>
    </message>
    <message>
        <source>--birth-date goes with --export.</source>
        <translation>--birth-date s&apos;utilise avec --export.</translation>
    </message>
    <message>
        <source>give either a saved reading or --birth-date, not both.</source>
        <translation>indiquez soit une analyse enregistrée, soit --birth-date, mais pas les deux.</translation>
    </message>
    <message>
        <source>--export needs a saved reading or --birth-date.</source>
        <translation>--export demande une analyse enregistrée ou --birth-date.</translation>
    </message>
    <message>
        <source>%1 cannot be exported: name the output .pdf, .png, .txt, .html or .gpl.</source>
        <translation>%1&#xa0;: export impossible&#xa0;; le nom de sortie doit se terminer par .pdf, .png, .txt, .html ou .gpl.</translation>
    </message>
</context>
<context>
    <name>Cusp</name>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the date in the cusp note, in QDate::toString() form: 23 October 1990</comment>
        <translation>d MMMM yyyy</translation>
    </message>
    <message>
        <source>Born on the cusp: the Sun moved from %1 into %2 on %3 at %4 UTC (%5 here).</source>
        <comment>%1 and %2 are signs, %3 a date, %4 and %5 times: in UTC and in the computer&apos;s time zone</comment>
        <translation>Vous êtes né(e) sur la cuspide&#xa0;: le Soleil est passé du signe %1 au signe %2 le %3 à %4 UTC (%5 heure locale).</translation>
    </message>
    <message>
        <source>Read the %1 reading</source>
        <comment>%1 is a sign</comment>
        <translation>Lire l&apos;analyse du signe %1</translation>
    </message>
</context>
<context>
    <name>FarewellTexts</name>
    <message>
        <source>Programs like Halcyra can only be made, and kept up to date, with the support of users like you. The best way to give us that support is to visit the Orvane Forum at %1 regularly, and to join in all its discussions.</source>
        <translation>Des programmes comme Halcyra ne peuvent être créés et tenus à jour qu&apos;avec le soutien d&apos;utilisateurs comme vous. Le meilleur moyen de nous apporter ce soutien est de visiter régulièrement Orvane Forum sur %1 et de participer à toutes ses discussions.</translation>
    </message>
    <message>
        <source>Please visit the Orvane Forum at %1 regularly and take part in its discussions. Without your visits and your posts we cannot keep maintaining these free programs, so please drop in and have your say.</source>
        <translation>Merci de venir régulièrement sur Orvane Forum (%1) et de participer à ses discussions. Sans vos visites et vos messages, nous ne pouvons pas continuer à faire vivre ces programmes gratuits&#xa0;: passez donc donner votre avis&#xa0;!</translation>
    </message>
    <message>
        <source>The Orvane Forum at %1 is a free online discussion forum on esoteric subjects. Please do visit it regularly and so help us to maintain this program.</source>
        <translation>Orvane Forum (%1) est un forum de discussion en ligne gratuit consacré aux sujets ésotériques. Visitez-le régulièrement, nous vous en prions&#xa0;: vous nous aiderez ainsi à faire vivre ce programme.</translation>
    </message>
    <message>
        <source>The Orvane Forum at %1 needs your help. Every time you visit it and take part in one of its discussions, you help us to maintain this program and to develop more free programs like it.</source>
        <translation>Orvane Forum (%1) a besoin de votre aide. Chaque fois que vous le visitez et participez à l&apos;une de ses discussions, vous nous aidez à faire vivre ce programme et à créer d&apos;autres programmes gratuits comme lui.</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>Veuillez saisir un jour ou un mois valide&#xa0;!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>Veuillez saisir un jour ou un mois valide !</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>Janvier</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Février</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Avril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mai</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Juin</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Juillet</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Août</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octobre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Novembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Décembre</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Veuillez vérifier le fichier.</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>L&apos;application est déjà ouverte.</translation>
    </message>
</context>
<context>
    <name>PromoTexts</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by offering a fully branded edition of this software from your own website. Click here to learn more.</source>
        <translation>Travaillez depuis chez vous. Lancez votre activité en ligne en proposant sur votre site une édition de ce logiciel entièrement à votre marque. Cliquez ici pour en savoir plus.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on this program and give it away free to your visitors, so that every copy keeps bringing them back to you.</source>
        <translation>Associez votre marque à ce logiciel pour votre site. Mettez-y votre nom, votre logo et votre adresse web, puis offrez-le à vos visiteurs&#xa0;: chaque copie les ramènera vers vous.</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>%1
This folder does not exist. Please choose another folder.</source>
        <translation>%1
Ce dossier n&apos;existe pas. Veuillez choisir un autre dossier.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Please choose another file.</source>
        <translation>%1
Ce fichier est en lecture seule. Veuillez choisir un autre fichier.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Please choose another folder.</source>
        <translation>%1
Ce dossier est protégé en écriture. Veuillez choisir un autre dossier.</translation>
    </message>
</context>
<context>
    <name>ReadingCaptions</name>
    <message>
        <source>Sun Sign</source>
        <translation>Signe solaire</translation>
    </message>
    <message>
        <source>Design Keywords</source>
        <translation>Mots-clés déco</translation>
    </message>
    <message>
        <source>Design Favourite Color</source>
        <translation>Couleur déco préférée</translation>
    </message>
    <message>
        <source>Design Other Favourite Colors</source>
        <translation>Autres couleurs préférées</translation>
    </message>
    <message>
        <source>Design Style</source>
        <translation>Style de décoration</translation>
    </message>
    <message>
        <source>Design Signature</source>
        <translation>Signature déco</translation>
    </message>
    <message>
        <source>Design Attributes</source>
        <translation>Caractéristiques déco</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Rulling Planet</source>
        <translation>Planète régente</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Chiffre chance</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Couleur chance</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Jour de chance</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Pierre natale</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilité</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>Célébrités</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Traits positifs</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Traits négatifs</translation>
    </message>
    <message>
        <source>Halcyra Details</source>
        <translation>Détails Halcyra</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Détails du signe</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Halcyra reading: %1</source>
        <translation>Analyse Halcyra&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>It could not be drawn.</source>
        <translation>Le rendu a échoué.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>Impossible d&apos;utiliser l&apos;imprimante %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>Impossible d&apos;écrire le fichier %1.</translation>
    </message>
    <message>
        <source>The reading was not printed.
%1</source>
        <translation>L&apos;analyse n&apos;a pas été imprimée.
%1</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>le PDF</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>l&apos;image</translation>
    </message>
    <message>
        <source>The palette</source>
        <translation>la palette</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>Exporter en image</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Image PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exporter la palette</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Palette GIMP (*.gpl)</translation>
    </message>
</context>
<context>
    <name>ReadingMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;Aide en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visiter notre site</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Rechercher une &amp;mise à jour</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>À &amp;propos du logiciel</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>Faire un &amp;don</translation>
    </message>
</context>
<context>
    <name>ReferralPlaceholder</name>
    <message>
        <source>Your Name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Votre adresse e-mail</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Votre message</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nom de votre ami</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>E-mail de votre ami</translation>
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
        <translation>l&apos;analyse</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Sélectionner le fichier source</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <translation>Bélier</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Feu</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Mardi</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamant</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Lion, Sagittaire</translation>
    </message>
    <message>
        <source>William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin</source>
        <translation>William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin</translation>
    </message>
    <message>
        <source>You will do well showing off bold colors. Try a bright red wall or a striking modern painting.</source>
        <translation>Osez les couleurs vives&#xa0;: essayez un mur rouge éclatant ou un tableau moderne saisissant.</translation>
    </message>
    <message>
        <source>Modern , Avant - Garde</source>
        <translation>Moderne, avant-gardiste</translation>
    </message>
    <message>
        <source>Orange , Yellow</source>
        <translation>Orange, jaune</translation>
    </message>
    <message>
        <source>Designer posters of sportsmen and gym equipment will add glamor to your house.</source>
        <translation>Des affiches de sportifs et du matériel de fitness donneront du glamour chez vous.</translation>
    </message>
    <message>
        <source>You will be leaders in everything. Your home will reflect your energy. You like spaces that feel bold, lively and full of bright ideas.</source>
        <translation>Vous menez la danse en tout, et votre intérieur reflète votre énergie&#xa0;: des espaces audacieux, vivants et pleins de bonnes idées.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, always eager to be the first to try a new idea and the first to step through an unopened door. You are energetic, courageous and full of enthusiasm, and your confidence often inspires the people around you to follow your lead. You love a good challenge and rarely back away from it, treating every obstacle as a chance to prove what you can do. You are honest and direct, so people always know where they stand with you, and you expect the same in return. You think quickly, act decisively and bring a spark of energy to any project you take on. Your generous spirit means you will readily defend friends and loved ones, and your warmth and optimism make you a lively and loyal companion.</source>
        <translation>Vous avez l&apos;âme d&apos;un pionnier dans votre domaine&#xa0;: vous voulez toujours essayer une idée nouvelle avant tout le monde et franchir avant les autres une porte encore close. Vous débordez d&apos;énergie, de courage et d&apos;enthousiasme, et votre assurance donne souvent à votre entourage l&apos;envie de vous suivre. Vous aimez les défis et reculez rarement devant eux&#xa0;: chaque obstacle est pour vous l&apos;occasion de montrer de quoi vous êtes capable. Vous êtes honnête et vous parlez sans détour, si bien que chacun sait toujours à quoi s&apos;en tenir avec vous, et vous attendez la même franchise en retour. Vous pensez vite, agissez avec décision et apportez une étincelle d&apos;énergie à chaque projet que vous entreprenez. Votre générosité vous pousse à défendre sans hésiter vos amis et vos proches, et votre chaleur comme votre optimisme font de vous quelqu&apos;un de vif et de fidèle.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have things your own way and can become impatient when others do not move as quickly as you do. You sometimes act before you think, rushing headlong into risky situations without stopping to weigh up the consequences first. Your temper can flare up suddenly, and you may say things in the heat of the moment that you later regret. You can be selfish when you are chasing a goal, forgetting the needs and feelings of the people around you. You may also lose interest in a project once the excitement has faded, leaving others to finish what you started.</source>
        <translation>Vous pouvez faire preuve d&apos;arrogance et d&apos;autoritarisme. Vous aimez que les choses se fassent à votre façon et vous vous impatientez quand les autres n&apos;avancent pas aussi vite que vous. Il vous arrive d&apos;agir avant de réfléchir, en vous lançant tête baissée dans des situations risquées sans prendre le temps d&apos;en peser les conséquences. Votre colère peut éclater soudainement, et vous risquez de dire sous le coup de l&apos;émotion des choses que vous regretterez ensuite. Vous pouvez faire preuve d&apos;égoïsme lorsque vous poursuivez un objectif, en oubliant les besoins et les sentiments de votre entourage. Il peut aussi vous arriver de vous désintéresser d&apos;un projet une fois l&apos;excitation retombée, en laissant aux autres le soin de finir ce que vous avez commencé.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Taureau</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Terre</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Vénus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Vendredi</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Émeraude</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricorne, Vierge</translation>
    </message>
    <message>
        <source>William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray</source>
        <translation>William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray</translation>
    </message>
    <message>
        <source>You will usually unwind at home. Choose soft sofas, thick rugs and natural materials. A few healthy green plants will make it feel relaxed.</source>
        <translation>Votre intérieur est votre refuge&#xa0;: canapés moelleux, tapis épais, matières naturelles et quelques belles plantes vertes pour la détente.</translation>
    </message>
    <message>
        <source>Cozy , Intimate</source>
        <translation>Cosy, intime</translation>
    </message>
    <message>
        <source>Yellow , Green</source>
        <translation>Jaune, vert</translation>
    </message>
    <message>
        <source>Add something that appeals to your mood like flowers or paintings.</source>
        <translation>Ajoutez ce qui s&apos;accorde à votre humeur, comme des fleurs ou des tableaux.</translation>
    </message>
    <message>
        <source>You will be more inclined towards earthy hues. You love comfort, quality and natural fabrics above all.</source>
        <translation>Vous penchez pour les tons terre. Vous aimez avant tout le confort, la qualité et les tissus naturels.</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. You work steadily towards your goals and rarely give up once you have set your heart on something. You are reliable and practical, and people around you know they can count on you in good times and bad. You have a deep love of comfort and beauty, and you appreciate fine food, soft fabrics, good music and the simple pleasures of a well-kept home. You are loyal and affectionate to your friends and family, and your calm presence has a way of settling everyone around you. You handle money sensibly and like to build lasting security for yourself and your family in the years ahead. Your quiet strength, common sense and warm heart make you a steady anchor for everyone who is lucky enough to share your life.</source>
        <translation>Vous êtes d&apos;une nature patiente et endurante. Vous avancez pas à pas vers vos objectifs et abandonnez rarement une fois que vous avez jeté votre dévolu sur quelque chose. Fiable et pratique, vous êtes quelqu&apos;un sur qui votre entourage peut compter, dans les bons comme dans les mauvais moments. Vous aimez profondément le confort et la beauté, et vous appréciez la bonne cuisine, les étoffes douces, la belle musique et les plaisirs simples d&apos;un intérieur bien tenu. Vous témoignez fidélité et tendresse à vos amis et à votre famille, et votre calme a le don d&apos;apaiser tout votre entourage. Vous gérez votre argent avec sagesse et aimez bâtir, pour vous et les vôtres, une sécurité durable pour les années à venir. Votre force tranquille, votre bon sens et votre grand cœur font de vous un point d&apos;ancrage solide pour tous ceux qui ont la chance de partager votre vie.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to persuade you to change it. You can be possessive about the people and things you love, and you may become jealous when you feel insecure. You often resist change simply because it is unfamiliar, even when it would clearly be good for you. You can also be too fond of comfort and luxury, and may overindulge.</source>
        <translation>Vous avez la tête dure et manquez de souplesse. Une fois votre décision prise, il est presque impossible de vous faire changer d&apos;avis. Vous avez tendance à la possessivité envers les personnes et les choses que vous aimez, et la jalousie peut vous gagner lorsque vous manquez d&apos;assurance. Vous résistez souvent au changement simplement parce qu&apos;il ne vous est pas familier, même quand il vous ferait manifestement du bien. Vous pouvez aussi trop aimer le confort et le luxe, au point de tomber dans l&apos;excès.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Gémeaux</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Air</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercure</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Mercredi</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Agate</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Verseau, Balance</translation>
    </message>
    <message>
        <source>Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush</source>
        <translation>Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush</translation>
    </message>
    <message>
        <source>You can try out bright electric colors. Mix playful patterns with light furniture that you can move around easily.</source>
        <translation>Essayez des couleurs vives et électriques. Mariez motifs ludiques et meubles légers, faciles à déplacer.</translation>
    </message>
    <message>
        <source>Change , Variety</source>
        <translation>Changement, variété</translation>
    </message>
    <message>
        <source>Blue , Green</source>
        <translation>Bleu, vert</translation>
    </message>
    <message>
        <source>You can keep pairs of anything.</source>
        <translation>Exposez des objets par paires, quels qu&apos;ils soient.</translation>
    </message>
    <message>
        <source>You will be on the move all the time. Your rooms should be flexible, airy and easy to change whenever needed.</source>
        <translation>Vous êtes toujours en mouvement. Vos pièces doivent être modulables, aérées et faciles à transformer.</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a rare gift for fitting into almost any company or situation. You are curious, witty and quick to learn, and your mind is forever buzzing with fresh ideas and interesting questions. You are a natural communicator who can talk to anyone about anything, and your conversation is lively, clever and full of humor. You love variety and change, you adore travel, books and new faces, and you bring a youthful sense of fun and lightness wherever you go. You can juggle several tasks at once with ease and you are wonderfully resourceful when plans change at the last minute. Your charm and versatility win you friends almost everywhere, and your playful outlook keeps life interesting for everyone around you.</source>
        <translation>Vous avez une grande faculté d&apos;adaptation et un don rare pour trouver votre place dans presque n&apos;importe quel groupe ou situation. Curiosité, esprit et vivacité d&apos;apprentissage vous caractérisent, et votre tête bourdonne sans cesse d&apos;idées neuves et de questions passionnantes. Vous avez un vrai talent de communication&#xa0;: vous pouvez parler de tout avec n&apos;importe qui, et votre conversation est vive, brillante et pleine d&apos;humour. Vous aimez la variété et le changement, vous adorez les voyages, les livres et les nouvelles rencontres, et vous apportez partout où vous passez une gaieté et une légèreté pleines de jeunesse. Vous menez sans peine plusieurs tâches de front et faites preuve d&apos;une ingéniosité remarquable quand les projets changent à la dernière minute. Votre charme et votre polyvalence vous valent des amis presque partout, et votre espièglerie rend la vie plus intéressante pour tout votre entourage.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You may start many projects with great enthusiasm but lose interest before they are finished. You can be restless and easily bored, always looking for the next exciting new thing to capture your attention. Your changing moods and opinions can make you seem unreliable or even two-faced to others. You sometimes talk too much and listen too little, and you may spread gossip without meaning any harm. You can be superficial, skimming the surface of things rather than going deep.</source>
        <translation>Vos résultats manquent de constance. Vous pouvez lancer beaucoup de projets avec un grand enthousiasme, puis vous en lasser avant de les avoir terminés. La bougeotte et l&apos;ennui vous guettent, et vous êtes toujours à l&apos;affût de la prochaine nouveauté qui captera votre attention. Vos changements d&apos;humeur et d&apos;opinion peuvent vous faire paraître peu fiable, voire hypocrite, aux yeux des autres. Il vous arrive de trop parler et de ne pas assez écouter, et vous pouvez colporter des ragots sans penser à mal. Vous pouvez aussi manquer de profondeur et effleurer les choses au lieu de les approfondir.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cancer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Eau</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Lune</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lundi</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perle</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Poissons, Scorpion</translation>
    </message>
    <message>
        <source>Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana</source>
        <translation>Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana</translation>
    </message>
    <message>
        <source>Keep lots of comfortable cushions and pillows spread across your sofas. Display family photographs and keepsakes on every shelf and table.</source>
        <translation>Garnissez vos canapés de coussins moelleux. Exposez photos de famille et souvenirs sur chaque étagère et chaque table.</translation>
    </message>
    <message>
        <source>Warm , Caring</source>
        <translation>Chaleureux, bienveillant</translation>
    </message>
    <message>
        <source>Perwinkle , Pearl</source>
        <translation>Pervenche, perle</translation>
    </message>
    <message>
        <source>A family photo will keep you oriented with your family.</source>
        <translation>Une photo de famille vous gardera proche des vôtres.</translation>
    </message>
    <message>
        <source>You ideas will be homely and imaginative. You want a cozy nest where the family feels safe.</source>
        <translation>Vos idées sont chaleureuses et inventives&#xa0;: un nid douillet où la famille se sent à l&apos;abri.</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally feel the moods of the people around you long before they say a word. You are caring, nurturing and deeply devoted to your family, and home is the place where your heart truly lives. You have a wonderful memory and treasure the past, keeping old photographs, letters and cherished keepsakes close to you. You are intuitive, imaginative and remarkably perceptive, and you very often sense exactly what someone needs before they even ask for it. You are loyal to the people you love and will go to great lengths to protect them from harm. Your kindness makes others feel safe, and friends come to you for comfort, good advice and a warm meal. You are also tenacious, and once you decide to hold on to something you rarely let it go. Your gentle strength and generous heart make you a truly comforting presence in any home.</source>
        <translation>Vous êtes d&apos;une grande sensibilité et percevez généralement l&apos;humeur des gens qui vous entourent bien avant qu&apos;ils ne disent un mot. Vous avez le sens du soin et de la protection, vous vous consacrez de tout cœur à votre famille, et votre foyer est l&apos;endroit où vous vous sentez vraiment à votre place. Vous avez une mémoire remarquable et chérissez le passé&#xa0;: vieilles photos, lettres et souvenirs précieux restent toujours près de vous. Vous avez de l&apos;intuition, de l&apos;imagination et une perspicacité étonnante, et vous sentez très souvent ce dont quelqu&apos;un a besoin avant même qu&apos;il ne le demande. Vous restez fidèle à ceux que vous aimez et feriez beaucoup pour les protéger du mal. Votre gentillesse rassure les autres, et vos amis viennent chercher auprès de vous du réconfort, de sages conseils et un bon repas chaud. Vous êtes aussi tenace&#xa0;: quand vous décidez de vous accrocher à quelque chose, vous lâchez rarement prise. Votre force douce et votre cœur généreux font de vous une présence vraiment réconfortante dans n&apos;importe quel foyer.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand up well to criticism, taking even gentle remarks to heart. You can be overly sensitive and easily hurt, and you may withdraw into your shell when you feel wounded. You sometimes cling to the past and find it hard to let go of old hurts, grudges and disappointments that are best left behind. Your protective nature can turn into possessiveness, and you may smother the people you love. You can be manipulative when you feel insecure, using guilt to get your way. Your worries may sometimes grow far larger than the problems behind them.</source>
        <translation>Vous êtes très lunatique et supportez mal la critique&#xa0;: même une remarque bienveillante vous touche au cœur. Votre hypersensibilité vous rend vulnérable, et vous pouvez vous replier dans votre coquille quand quelque chose vous blesse. Il vous arrive de vous accrocher au passé et d&apos;avoir du mal à tourner la page sur les vieilles blessures, les rancunes et les déceptions qu&apos;il vaudrait mieux oublier. Votre instinct protecteur peut tourner à la possessivité, et vous risquez d&apos;étouffer ceux que vous aimez. Quand vous manquez d&apos;assurance, vous pouvez recourir à la manipulation, en jouant sur la culpabilité pour obtenir ce que vous voulez. Vos inquiétudes prennent parfois des proportions bien plus grandes que les problèmes qui les causent.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Lion</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>Le Soleil</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Or</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Dimanche</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubis</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Bélier, Sagittaire</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna</source>
        <translation>Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna</translation>
    </message>
    <message>
        <source>Try out something adventurous with fancy light fittings. Add gold accents, warm colors and a grand mirror for a bold statement.</source>
        <translation>Tentez l&apos;audace avec des luminaires fantaisie. Ajoutez des touches dorées, des tons chauds et un grand miroir spectaculaire.</translation>
    </message>
    <message>
        <source>Creative , Regal, Imaginative</source>
        <translation>Créatif, majestueux, imaginatif</translation>
    </message>
    <message>
        <source>Red , Purple</source>
        <translation>Rouge, pourpre</translation>
    </message>
    <message>
        <source>You can display a full length mirror or a family photo album.</source>
        <translation>Exposez un miroir en pied ou un album de photos de famille.</translation>
    </message>
    <message>
        <source>You will like to have a sunny and warm home. Your rooms should feel grand and welcoming, with space to entertain your guests.</source>
        <translation>Vous aimez un intérieur chaleureux et ensoleillé, aux pièces majestueuses et accueillantes, avec de la place pour recevoir.</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. You walk into a room and people notice you, drawn to your warmth, your confidence and your natural sense of style. You are generous, big-hearted and loyal, and you truly love to share your good fortune with others.You love drama and being cast in the main role. You have a creative streak that shines in everything you do, from the way you dress to the way you entertain your guests. You are enthusiastic and optimistic, and your cheerful energy can lift the spirits of everyone around you. You are proud in the best sense, holding yourself to high standards and always striving to do things well. You are a devoted friend and a faithful partner who will always stand by the people you love through thick and thin. You enjoy luxury, color and celebration, and you know how to turn an ordinary evening into a special occasion. Your courage, dignity and kindness make you a natural role model, and people feel brighter simply for being in your company.</source>
        <translation>Vous avez l&apos;étoffe d&apos;un meneur et une personnalité magnétique. Quand vous entrez dans une pièce, on vous remarque, séduit par votre chaleur, votre assurance et votre sens naturel du style. Vous avez le cœur sur la main, vous êtes d&apos;une grande loyauté, et vous aimez sincèrement faire profiter les autres de votre bonne fortune. Vous aimez le spectacle et tenir le premier rôle. Vous avez une fibre créative qui brille dans tout ce que vous faites, de votre façon de vous habiller à votre manière de recevoir vos invités. Enthousiaste et optimiste, vous avez une énergie joyeuse qui peut remonter le moral de tout votre entourage. Vous avez de la fierté, au meilleur sens du terme&#xa0;: vous placez la barre haut et cherchez toujours à bien faire les choses. En amitié comme en amour, vous êtes d&apos;un dévouement et d&apos;une fidélité sans faille, et vous soutenez ceux que vous aimez contre vents et marées. Vous aimez le luxe, la couleur et la fête, et vous savez transformer une soirée ordinaire en un moment d&apos;exception. Votre courage, votre dignité et votre gentillesse font de vous un modèle naturel, et votre seule présence illumine ceux qui vous entourent.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded you can roar, and those around you may feel the force of your anger. You love attention and may become sulky or resentful when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes expect others to admire you without question. You may be bossy and domineering, insisting that things be done your way. You can also be extravagant, spending far too freely simply to impress people. Your stubborn pride may prevent you from admitting mistakes or apologizing, even when you know you are in the wrong. You sometimes find it very hard to share the credit with others.</source>
        <translation>Vos colères peuvent être violentes. Quand votre fierté est blessée, vous pouvez rugir, et votre entourage risque de subir toute la force de votre colère. Vous aimez être au centre de l&apos;attention et pouvez bouder ou éprouver du ressentiment quand les projecteurs se tournent vers quelqu&apos;un d&apos;autre. Vous pouvez faire preuve de vanité et d&apos;arrogance, et il vous arrive d&apos;attendre des autres qu&apos;ils vous admirent sans réserve. Vous pouvez vous montrer autoritaire et vouloir imposer votre façon de faire. Vous pouvez aussi tomber dans l&apos;extravagance et dépenser sans compter dans le seul but d&apos;impressionner. Votre orgueil obstiné peut vous empêcher de reconnaître vos erreurs ou de vous excuser, même lorsque vous savez que vous avez tort. Il vous est parfois très difficile de partager le mérite avec les autres.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Vierge</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Saphir</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricorne, Taureau</translation>
    </message>
    <message>
        <source>Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors</source>
        <translation>Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors</translation>
    </message>
    <message>
        <source>You will have a clean and neatly decorated home with everything in its place. Choose simple furniture, natural light and plenty of concealed storage.</source>
        <translation>Votre intérieur sera net et soigné, chaque chose à sa place. Choisissez des meubles simples, la lumière naturelle et beaucoup de rangements cachés.</translation>
    </message>
    <message>
        <source>Nature , Earthly</source>
        <translation>Nature, couleurs de la terre</translation>
    </message>
    <message>
        <source>Yellow-Green, Cream</source>
        <translation>Jaune-vert, crème</translation>
    </message>
    <message>
        <source>You can keep bookshelves and glass figurines that will add beauty to your place.</source>
        <translation>Des bibliothèques et des figurines en verre embelliront votre intérieur.</translation>
    </message>
    <message>
        <source>You will pay a lot of attention to detail. Your spaces are practical, tidy and carefully planned to the inch.</source>
        <translation>Vous soignez chaque détail. Vos espaces sont pratiques, ordonnés et pensés au centimètre près.</translation>
    </message>
    <message>
        <source>You are very modest by nature. You prefer to let your work speak for itself rather than seek praise or attention. You are practical, hardworking and wonderfully organized, with a keen eye for detail that others often miss. You are analytical and clear-thinking, and you enjoy solving puzzles in a careful and methodical way. You are always ready to lend a helping hand, and your thoughtful service makes a real difference to the people around you. Your reliability and honesty make you someone everyone can trust.</source>
        <translation>Vous êtes d&apos;une grande modestie. Vous préférez laisser votre travail parler pour vous plutôt que de rechercher les éloges ou l&apos;attention. Vous avez le sens pratique, l&apos;amour du travail bien fait et un sens de l&apos;organisation remarquable, avec un œil aiguisé pour les détails qui échappent souvent aux autres. Vous avez l&apos;esprit analytique et clair, et vous aimez résoudre les énigmes avec soin et méthode. Vous êtes toujours là pour donner un coup de main, et votre aide attentionnée change vraiment la vie de votre entourage. Votre fiabilité et votre honnêteté font de vous quelqu&apos;un en qui chacun peut avoir confiance.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overly critical of yourself and others, picking out every small flaw you see. You tend to worry too much about details and may become anxious or nervous under pressure. You can also be a perfectionist who finds it hard to relax until every last job is done.</source>
        <translation>Votre besoin d&apos;ordre peut faire de vous quelqu&apos;un de tatillon et de difficile à contenter. Vous pouvez vous montrer trop critique envers vous-même et envers les autres, en relevant le moindre petit défaut. Vous avez tendance à trop vous soucier des détails, et la pression peut éveiller chez vous de l&apos;anxiété ou de la nervosité. Vous pouvez aussi être perfectionniste au point d&apos;avoir du mal à vous détendre tant que la moindre tâche n&apos;est pas terminée.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Opale</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Verseau, Gémeaux</translation>
    </message>
    <message>
        <source>Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot</source>
        <translation>Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot</translation>
    </message>
    <message>
        <source>You will prefer everything to be matching from the curtains to the cushions. Choose soft pastel shades and fine art.</source>
        <translation>Vous aimez que tout soit assorti, des rideaux aux coussins. Choisissez des pastels doux et de belles œuvres d&apos;art.</translation>
    </message>
    <message>
        <source>Gracious , Beauty, Peaceful, Harmony</source>
        <translation>Grâce, beauté, sérénité, harmonie</translation>
    </message>
    <message>
        <source>An indoor plant in a classic container will add charm to your place.</source>
        <translation>Une plante verte dans un cache-pot classique ajoutera du charme à votre intérieur.</translation>
    </message>
    <message>
        <source>You will have everything balanced in your designing. Symmetry, harmony and graceful lines matter to you in every single room.</source>
        <translation>Tout est équilibré dans votre déco. Symétrie, harmonie et lignes gracieuses comptent pour vous dans chaque pièce.</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a natural talent for seeing both sides of a story and bringing people together in harmony. You are charming, kind and sociable, and you make everyone feel welcome and at ease in your company. You have a strong sense of fairness and justice, and you will always try to find a solution that suits everyone. You love beauty in all its forms, from art and music to elegant clothes and a well-arranged room. You are romantic and affectionate, and you value close partnerships, lasting friendships and the simple joy of sharing life with someone special. Your refined taste, gentle manner and easygoing nature make you a delightful companion and a peacemaker wherever you go.</source>
        <translation>Vous êtes d&apos;une grande diplomatie. Vous avez un talent naturel pour voir les deux côtés d&apos;une histoire et pour rassembler les gens dans l&apos;harmonie. Aimable et sociable, vous avez beaucoup de charme, et vous savez mettre chacun à l&apos;aise et lui faire sentir qu&apos;il est le bienvenu. Vous avez un sens aigu de l&apos;équité et de la justice, et vous cherchez toujours une solution qui convienne à tous. Vous aimez la beauté sous toutes ses formes, de l&apos;art et de la musique aux vêtements élégants et à une pièce bien agencée. Romantique et tendre, vous accordez une grande valeur aux relations étroites, aux amitiés durables et à la joie simple de partager votre vie avec quelqu&apos;un de spécial. Votre goût raffiné, vos manières douces et votre nature facile à vivre font de vous une compagnie délicieuse, et vous apportez la paix partout où vous passez.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every option so carefully that you may end up doing nothing at all. You dislike conflict and may agree with others just to keep the peace. You can be vain and overly concerned with appearances, and you may judge others by how they look. You may also depend too much on others for approval, advice and support.</source>
        <translation>Vous avez du mal à prendre des décisions par vous-même. Vous pesez chaque option avec tant de soin que vous risquez de ne rien faire du tout. Vous détestez les conflits et pouvez vous ranger à l&apos;avis des autres simplement pour préserver la paix. Vous pouvez faire preuve de vanité et vous soucier trop des apparences, au point de juger les autres sur leur physique. Vous pouvez aussi trop dépendre des autres pour obtenir approbation, conseils et soutien.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Scorpion</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Pluton et Mars</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Bordeaux et noir</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topaze</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Cancer, Poissons</translation>
    </message>
    <message>
        <source>John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts</source>
        <translation>John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts</translation>
    </message>
    <message>
        <source>You can go in for exotic accessories of deep red and black. Add dim lighting and rich velvet fabric for a hint of mystery.</source>
        <translation>Optez pour des accessoires exotiques rouge sombre et noir. Lumière tamisée et velours somptueux ajoutent du mystère.</translation>
    </message>
    <message>
        <source>Mystery , Intense</source>
        <translation>Mystère, intensité</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Black , White</source>
        <translation>Noir, blanc</translation>
    </message>
    <message>
        <source>You can keep a trunk or something similar.</source>
        <translation>Optez pour une malle ou un objet du même genre.</translation>
    </message>
    <message>
        <source>Your design will be passionate and bold. You love drama, depth and a hint of the unknown.</source>
        <translation>Une déco passionnée et audacieuse&#xa0;: vous aimez l&apos;intensité, la profondeur et le mystère.</translation>
    </message>
    <message>
        <source>You are intense and ong willed people who put your whole heart into everything you do. You are determined and resourceful, and once you set a goal nothing will stand in your way. You have a sharp mind and a keen intuition that lets you see through appearances to the truth beneath. You are fiercely loyal to those you love, and your friendships run deep and last for a lifetime. You are brave in the face of difficulty and have a remarkable ability to rise again after every setback. You keep a sense of mystery about you that others find fascinating, and you can always be relied on to keep any secret. Your passion, focus and inner strength make you a powerful ally and an unforgettable friend.</source>
        <translation>Intense et volontaire, vous mettez tout votre cœur dans tout ce que vous faites. Vous avez de la détermination et de la ressource, et une fois que vous vous êtes fixé un objectif, rien ne peut vous arrêter. Vous avez l&apos;esprit vif et une intuition aiguë qui vous permet de voir, au-delà des apparences, la vérité cachée. Vous êtes d&apos;une loyauté farouche envers ceux que vous aimez, et vos amitiés sont profondes et durent toute une vie. Vous faites preuve de courage face aux difficultés et avez une capacité remarquable à vous relever après chaque revers. Vous gardez autour de vous une part de mystère qui fascine les autres, et l&apos;on peut toujours compter sur vous pour garder un secret. Votre passion, votre concentration et votre force intérieure font de vous un soutien de poids et une présence inoubliable.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You can be jealous and possessive, and you find it very hard to forgive anyone who betrays your trust. You tend to be secretive and suspicious, keeping your feelings hidden even from those close to you. When you feel wronged you may become vengeful and hold a grudge for many years. Your need for control can make you manipulative at times, especially when you feel threatened. You may also be obsessive, pursuing your goals with an intensity that wears others out.</source>
        <translation>Votre franc-parler peut blesser beaucoup de gens. Vous pouvez céder à la jalousie et à la possessivité, et vous avez beaucoup de mal à pardonner à quiconque trahit votre confiance. Vous avez tendance à cultiver le secret et la méfiance, en cachant vos sentiments même à vos proches. Quand vous estimez avoir subi une injustice, vous pouvez chercher à vous venger et garder rancune pendant de longues années. Votre besoin de contrôle peut parfois vous pousser à manipuler, surtout face à une menace. Vous pouvez aussi tomber dans l&apos;obsession, en poursuivant vos objectifs avec une intensité qui épuise les autres.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagittaire</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Pourpre</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jeudi</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Bélier, Lion</translation>
    </message>
    <message>
        <source>Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank Sinatra</source>
        <translation>Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank Sinatra</translation>
    </message>
    <message>
        <source>Design a place with wonderful pieces of decoration. Fill your shelves with colorful souvenirs and books gathered on all your travels.</source>
        <translation>Créez un lieu riche en superbes objets déco. Remplissez vos étagères de souvenirs colorés et de livres rapportés de vos voyages.</translation>
    </message>
    <message>
        <source>Ethnic , Multicultural</source>
        <translation>Ethnique, multiculturel</translation>
    </message>
    <message>
        <source>You can keep a globe or a game.</source>
        <translation>Un globe terrestre ou un jeu trouvera sa place chez vous.</translation>
    </message>
    <message>
        <source>Your place will be bright and cheery which makes guests feel welcome. Your design is open, relaxed and full of tales from the faraway places you have explored.</source>
        <translation>Votre intérieur lumineux et gai met vos invités à l&apos;aise. Votre déco est ouverte, détendue et pleine de récits des contrées lointaines que vous avez explorées.</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who greet every new day as an adventure waiting to happen. You are optimistic, cheerful and full of good humor, and your laughter is wonderfully infectious. You love freedom and travel, and you are never happier than when you are exploring new places, new cultures and new ideas. You are honest and open-minded, and you enjoy long conversations about life, philosophy and the meaning of things. You are generous with your time and your friendship, and you are always ready to lend a hand or share a laugh. You have a natural curiosity that keeps you reading, learning and asking questions throughout your life. You are easygoing and tolerant, and you accept people as they are without judging them. Your enthusiasm is a gift to everyone around you, and your bright and hopeful spirit can turn even a dull afternoon into something to remember.</source>
        <translation>Vous prenez la vie du bon côté et accueillez chaque nouveau jour comme une aventure qui n&apos;attend que vous. Vous débordez d&apos;optimisme, de gaieté et de bonne humeur, et votre rire est merveilleusement contagieux. Vous aimez la liberté et les voyages, et rien ne vous réjouit davantage que de découvrir de nouveaux lieux, de nouvelles cultures et de nouvelles idées. Vous êtes honnête et avez l&apos;esprit ouvert, et vous aimez les longues conversations sur la vie, la philosophie et le sens des choses. Vous donnez généreusement de votre temps et de votre amitié, et vous êtes toujours là pour prêter main-forte ou partager un fou rire. Votre curiosité naturelle vous pousse à lire, à apprendre et à vous poser des questions tout au long de votre vie. D&apos;un naturel facile et tolérant, vous acceptez les gens tels qu&apos;ils sont, sans les juger. Votre enthousiasme est un cadeau pour tout votre entourage, et votre esprit lumineux et plein d&apos;espoir peut transformer le plus terne des après-midi en un moment mémorable.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good, saying exactly what you think without considering how others will feel. You can be restless and impatient, and you hate being tied down by rules or routines. You sometimes make promises you cannot keep because you agree to everything in the excitement of the moment. You may also be careless with money, details and practical matters.</source>
        <translation>Votre franchise peut vous jouer des tours&#xa0;: vous dites exactement ce que vous pensez sans vous soucier de ce que les autres vont ressentir. L&apos;agitation et l&apos;impatience vous guettent, et vous détestez les règles et les routines qui vous brident. Il vous arrive de faire des promesses que vous ne pouvez pas tenir, parce que vous dites oui à tout dans l&apos;enthousiasme du moment. Vous pouvez aussi manquer de rigueur avec l&apos;argent, les détails et les questions pratiques.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricorne</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturne</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Samedi</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Grenat</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Taureau, Vierge</translation>
    </message>
    <message>
        <source>Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed Ali, Tiger Woods</source>
        <translation>Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed Ali, Tiger Woods</translation>
    </message>
    <message>
        <source>You can display family heirlooms in positions that catch the eye. Choose classic wooden furniture that is solid and built to last for ages.</source>
        <translation>Mettez en valeur vos objets de famille là où le regard se pose. Choisissez des meubles classiques en bois massif, faits pour durer.</translation>
    </message>
    <message>
        <source>Classic , Elegance</source>
        <translation>Classique, élégant</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Vert forêt</translation>
    </message>
    <message>
        <source>A trophy or family heirloom.</source>
        <translation>Un trophée ou un objet de famille.</translation>
    </message>
    <message>
        <source>You will pay a lot of attention to quality and tradition. Your design is timeless and elegant, made of things that last.</source>
        <translation>Vous tenez à la qualité et à la tradition. Votre déco est intemporelle et élégante, faite d&apos;objets qui durent.</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who value history, family and the lessons of experience. You are ambitious, disciplined and hard-working, and you are prepared to climb slowly but steadily towards the top. You are responsible and dependable, and others trust you to keep your promises and finish what you start. You are practical and patient, with a realistic view of the world and a talent for careful planning. You have a dry and clever sense of humor that often surprises the people who come to know you. You are loyal to your family and friends and will work tirelessly to provide for them and keep them safe and secure. Your quiet determination and sound judgment make you a respected figure at home and at work.</source>
        <translation>Vous avez l&apos;esprit traditionnel et attachez de la valeur à l&apos;histoire, à la famille et aux leçons de l&apos;expérience. Ambition, discipline et ardeur au travail vous caractérisent, et vous acceptez de gravir les échelons lentement mais sûrement jusqu&apos;au sommet. Responsable et fiable, vous inspirez confiance&#xa0;: chacun sait que vous tiendrez vos promesses et mènerez à bien ce que vous entreprenez. Vous avez le sens pratique et de la patience, une vision réaliste du monde et un vrai talent pour planifier avec soin. Vous avez un humour pince-sans-rire et subtil qui surprend souvent ceux qui apprennent à vous connaître. Fidèle à votre famille et à vos amis, vous travaillez sans relâche pour subvenir à leurs besoins et les mettre en sécurité. Votre détermination tranquille et la justesse de votre jugement font de vous une personne respectée, à la maison comme au travail.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not very open to new ideas or different ways of doing things. You can be pessimistic, expecting the worst and worrying about everything that might go wrong, which may stop you from enjoying the good things you have worked for. Your ambition may make you cold or calculating, and you sometimes put work before the people you love. You can be stubborn and set in your ways, and you find it hard to admit you are wrong. You may also be too reserved to show your feelings, which can lead others to think you do not care.</source>
        <translation>Vous êtes d&apos;une nature très rigide, peu ouverte aux idées nouvelles ou aux façons de faire différentes. Vous pouvez verser dans le pessimisme, en vous attendant au pire et en vous inquiétant de tout ce qui pourrait mal tourner, ce qui risque de vous empêcher de profiter des bonnes choses pour lesquelles vous avez travaillé. Votre ambition peut vous donner un air froid ou calculateur, et il vous arrive de faire passer le travail avant ceux que vous aimez. Vous pouvez faire preuve d&apos;entêtement et ne pas démordre de vos habitudes, et vous avez du mal à admettre vos torts. Votre réserve peut aussi vous empêcher de montrer vos sentiments, ce qui peut laisser croire aux autres que rien ne vous touche.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Verseau</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Uranus et Saturne</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Améthyste</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens</source>
        <translation>Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens</translation>
    </message>
    <message>
        <source>You will be more interested in technology and clever gadgets than in ornaments. Choose sleek modern furniture, unusual shapes and lots of space.</source>
        <translation>Technologie et gadgets malins vous attirent plus que les bibelots. Choisissez des meubles modernes épurés, des formes insolites et de l&apos;espace.</translation>
    </message>
    <message>
        <source>Eccentric , Unique</source>
        <translation>Excentrique, unique</translation>
    </message>
    <message>
        <source>Silver , Gold</source>
        <translation>Argent, or</translation>
    </message>
    <message>
        <source>A high definition TV or laptop will be your idea of decoration.</source>
        <translation>Votre idée de la déco&#xa0;: une télé haute définition ou un ordinateur portable.</translation>
    </message>
    <message>
        <source>You will have original elements and art in your home. Your design is unique, daring and always ahead of its time.</source>
        <translation>Votre intérieur mêle art et éléments originaux. Votre déco est unique, audacieuse et avant-gardiste.</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original mind and your friendly, open manner. You are independent and inventive, always looking for new ways to see the world and new ways of doing things. You are a humanitarian at heart who cares deeply about fairness and the well-being of others. You are intelligent and forward-thinking, and your ideas are often years ahead of their time. You enjoy good company and lively debate, and you treat everyone as an equal whatever their background. You are tolerant, open-minded and refreshingly honest, and never afraid to stand apart from the crowd. Your unique outlook, your loyalty to your friends and your belief in a better future make you an inspiring and unforgettable presence in any group.</source>
        <translation>Vous avez un charme magnétique&#xa0;: les gens sont attirés par votre originalité et par vos manières ouvertes et chaleureuses. Vous avez l&apos;esprit indépendant et inventif, et vous cherchez toujours de nouvelles façons de voir le monde et de faire les choses. Humaniste dans l&apos;âme, vous vous souciez profondément de l&apos;équité et du bien-être des autres. Vous avez l&apos;intelligence vive et le regard tourné vers l&apos;avenir, et vos idées ont souvent des années d&apos;avance. Vous aimez la bonne compagnie et les débats animés, et vous traitez chacun d&apos;égal à égal, quelle que soit son origine. D&apos;un naturel tolérant et ouvert, vous êtes d&apos;une honnêteté rafraîchissante et n&apos;avez jamais peur de vous démarquer de la foule. Votre regard unique, votre fidélité envers vos amis et votre foi en un avenir meilleur font de vous une présence inspirante et inoubliable dans n&apos;importe quel groupe.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at a safe distance. You can be detached and aloof, and you may seem cool or unemotional even to those closest to you. You are fiercely independent and dislike being told what to do, which can make you rebellious or contrary. You can be stubborn about your opinions and unwilling to listen to other points of view. You sometimes act unpredictably, changing plans without warning and leaving friends and family unsure of what you will do next or where they stand with you. You may care more about humanity as a whole than you do about the individuals in your life.</source>
        <translation>Malgré votre abord amical, vous ne vous faites pas facilement des amis, car vous tenez les gens à bonne distance. Vous pouvez manquer de chaleur et rester sur votre réserve, et donner une impression de froideur ou d&apos;indifférence, même à vos proches. Votre indépendance est farouche&#xa0;: vous n&apos;aimez pas qu&apos;on vous dise quoi faire, ce qui peut vous pousser à la rébellion ou à l&apos;esprit de contradiction. Vous pouvez camper obstinément sur vos opinions et refuser d&apos;écouter d&apos;autres points de vue. Il vous arrive d&apos;agir de façon imprévisible, de changer vos projets sans prévenir et de laisser vos amis et votre famille dans l&apos;incertitude quant à ce que vous allez faire ensuite ou à la place qu&apos;ils occupent auprès de vous. Vous pouvez vous soucier davantage de l&apos;humanité dans son ensemble que des personnes qui font partie de votre vie.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Poissons</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptune et Jupiter</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Vert marin</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aigue-marine</translation>
    </message>
    <message>
        <source>Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis</source>
        <translation>Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis</translation>
    </message>
    <message>
        <source>You will be interested in sea colored stuff such as blues and greens. Add soft fabrics, flowing curtains and a small water feature.</source>
        <translation>Les couleurs de la mer, bleus et verts, vous attirent. Ajoutez des tissus doux, des rideaux fluides et une petite fontaine.</translation>
    </message>
    <message>
        <source>Mix and Match, New Look</source>
        <translation>Mélange des styles, nouveau look</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Vert marin</translation>
    </message>
    <message>
        <source>Green-Blue</source>
        <translation>Vert-bleu</translation>
    </message>
    <message>
        <source>Decorative masks will be a hit with you.</source>
        <translation>Les masques décoratifs vous séduiront.</translation>
    </message>
    <message>
        <source>You will find it difficult to decide on one style, since so many ideas appeal to you. Your design will be dreamy, soft and gently romantic.</source>
        <translation>Tant d&apos;idées vous séduisent qu&apos;il vous est difficile de choisir un style. Votre déco sera rêveuse, douce et tendrement romantique.</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured, and you get along easily with all kinds of people. You are compassionate and very kind, and you feel the joys and sorrows of others as if they were your own. You are deeply imaginative, with a rich inner world full of dreams, music and poetry. You are intuitive and artistic, and you often express your deepest feelings through painting, dance, writing or other creative work that touches the heart. You are gentle and generous, always ready to help anyone in need without asking for anything in return. Your sensitivity, warmth and quiet understanding make you a soothing friend and a true source of comfort to those around you.</source>
        <translation>D&apos;une nature souple, amicale et bienveillante, vous vous entendez facilement avec toutes sortes de gens. Vous avez beaucoup de compassion et de bonté, et vous ressentez les joies et les peines des autres comme si c&apos;étaient les vôtres. Vous avez une imagination débordante et un riche monde intérieur, peuplé de rêves, de musique et de poésie. Vous avez de l&apos;intuition et une âme d&apos;artiste, et vous exprimez souvent vos sentiments les plus profonds à travers la peinture, la danse, l&apos;écriture ou d&apos;autres créations qui touchent le cœur. Avec douceur et générosité, vous aidez volontiers quiconque en a besoin, sans rien demander en retour. Votre sensibilité, votre chaleur et votre compréhension tranquille font de vous une présence apaisante et une vraie source de réconfort pour votre entourage.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim to gain attention. You can be indecisive and easily led, and you may drift without a clear sense of direction. You sometimes escape into daydreams instead of facing reality, and you may put off hard decisions hoping that problems will simply solve themselves. You can also be oversensitive and too easily hurt by careless words.</source>
        <translation>Vous voulez que l&apos;on compatisse à vos soucis personnels, et vous pouvez jouer les victimes pour attirer l&apos;attention. Vous pouvez manquer de décision, vous laisser facilement influencer et dériver sans véritable cap. Il vous arrive de vous réfugier dans la rêverie au lieu d&apos;affronter la réalité, et vous pouvez remettre à plus tard les décisions difficiles en espérant que les problèmes se régleront d&apos;eux-mêmes. Vous pouvez aussi vous montrer hypersensible et vous laisser trop facilement blesser par des paroles maladroites.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Une mise à jour de ce logiciel est peut-être disponible.<byte value="xd"/>Voulez-vous rechercher une mise à jour&#xa0;?</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>%1 was not saved to %2.
%3</source>
        <translation>Impossible d&apos;enregistrer %1 dans %2.
%3</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The name cannot be used: it is not in UTF-8.</source>
        <translation>Ce nom ne peut pas être utilisé&#xa0;: il n&apos;est pas en UTF-8.</translation>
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
        <translation>Vous hésitez sur le style à donner à votre intérieur&#xa0;? Laissez Halcyra vous guider vers la décoration qui convient à votre signe du zodiaque. Découvrez les couleurs, les mots-clés et les autres atouts qui vous ressemblent.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Visitez %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by offering this software under your own brand. It is easy, and it pays.</source>
        <translation>Travaillez depuis chez vous. Lancez votre propre activité sur Internet en proposant ce logiciel sous votre marque. C&apos;est simple et rentable.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Cliquez ici pour plus d&apos;infos</translation>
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
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Halcyra v%1</source>
        <translation>Halcyra v%1</translation>
    </message>
    <message>
        <source>Visit Us Now At %1</source>
        <translation>Rendez-vous sur %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Invitez un ami</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Inviter maintenant</translation>
    </message>
    <message>
        <source>Download More Free Programs</source>
        <translation>Plus de programmes gratuits</translation>
    </message>
    <message>
        <source>Orvane makes free programs on a wide range of subjects: astrology, numerology, tarot, feng shui, interior design, dream meanings, love and compatibility, names and birthdays, and many more besides. Each one is small, quick to download and simple to use. There is nothing to learn and nothing to set up: type in a name or a date, press a button and read what it has to tell you. Every program is free to keep and no registration is needed. If you have enjoyed Halcyra, tell your family and friends about our programs and share them with everyone you know. The more people use them, the more new programs we can make.</source>
        <translation>Orvane crée des programmes gratuits sur une foule de sujets&#xa0;: astrologie, numérologie, tarot, feng shui, décoration intérieure, interprétation des rêves, amour et compatibilité, prénoms et anniversaires, et bien d&apos;autres encore. Chacun est léger, rapide à télécharger et simple à utiliser. Rien à apprendre, rien à configurer&#xa0;: saisissez un nom ou une date, cliquez sur un bouton et découvrez ce qu&apos;il a à vous dire. Chaque programme est à vous gratuitement, et aucune inscription n&apos;est nécessaire. Si vous avez aimé Halcyra, parlez de nos programmes à votre famille et à vos amis, et partagez-les avec tous ceux que vous connaissez. Plus ils seront utilisés, plus nous pourrons en créer de nouveaux.</translation>
    </message>
    <message>
        <source>Click Here To See All Our Programs</source>
        <translation>Découvrez tous nos programmes</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>L&apos;adresse e-mail ne peut pas contenir d&apos;espace.</translation>
    </message>
</context>
<context>
    <name>frmHalcyraResult</name>
    <message>
        <source>YOUR SUN SIGN</source>
        <translation>VOTRE SIGNE SOLAIRE</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>No reading has been written to this page.</source>
        <translation>Aucune analyse n&apos;a encore été affichée sur cette page.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Retour</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exporter en &amp;PDF...</translation>
    </message>
    <message>
        <source>Export as Pic&amp;ture...</source>
        <translation>Exporter en i&amp;mage...</translation>
    </message>
    <message>
        <source>Export P&amp;alette...</source>
        <translation>Exporter la pa&amp;lette...</translation>
    </message>
    <message>
        <source>&amp;Copy Reading</source>
        <translation>&amp;Copier l&apos;analyse</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Talk about your reading with others on the Orvane Forum at %1</source>
        <translation>Parlez de votre analyse avec d&apos;autres membres d&apos;Orvane Forum sur %1</translation>
    </message>
    <message>
        <source>Reading Pages</source>
        <translation>Pages de l&apos;analyse</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Sauver</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planète régente</translation>
    </message>
    <message>
        <source>Sun Sign Picture</source>
        <translation>Image du signe solaire</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Join the discussions on the Orvane Forum</source>
        <translation>Participez aux discussions sur Orvane Forum</translation>
    </message>
    <message>
        <source>Visit us now at %1</source>
        <translation>Rendez-vous vite sur %1</translation>
    </message>
    <message>
        <source>Halcyra tells you more about the interior design styles that suit people of each zodiac sign: their design style and signature, their favourite colours and the other design attributes that make a home feel like their own.</source>
        <translation>Halcyra vous en dit plus sur les styles de décoration qui conviennent à chaque signe du zodiaque&#xa0;: style et signature déco, couleurs préférées et autres atouts qui font d&apos;un intérieur un vrai chez-soi.</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;Ouvrir une analyse enregistrée</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Vos informations</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <comment>label before the three date lists</comment>
        <translation>Né(e) le</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Né(e) le</translation>
    </message>
    <message>
        <source>Birth Month</source>
        <translation>Mois de naissance</translation>
    </message>
    <message>
        <source>Birth Year</source>
        <translation>Année de naissance</translation>
    </message>
    <message>
        <source>&amp;Get My Halcyra Reading</source>
        <translation>&amp;Voir mon analyse Halcyra</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Veuillez saisir deux adresses e-mail différentes.</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Veuillez saisir votre nom.</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Veuillez saisir votre message.</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Veuillez saisir le nom de votre ami.</translation>
    </message>
</context>
</TS>
