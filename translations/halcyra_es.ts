<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Colours</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Borgoña</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>Crema</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Verde bosque</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Green-Blue</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Perwinkle</source>
        <translation>Azul pervinca</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Yellow-Green</source>
        <translation>Verde amarillento</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD.</source>
        <translation>%1 no es una fecha con el formato AAAA-MM-DD.</translation>
    </message>
    <message>
        <source>Interior-design readings from a sun sign.</source>
        <translation>Lecturas de diseño de interiores a partir del signo solar.</translation>
    </message>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Muestra la ayuda sobre las opciones de la línea de comandos.</translation>
    </message>
    <message>
        <source>Writes the reading to OUT, with no window, and ends. OUT&apos;s extension gives the format: .pdf, .png, .txt, .html or .gpl.</source>
        <translation>Escribe la lectura en SALIDA sin abrir ninguna ventana y termina. La extensión de SALIDA indica el formato: .pdf, .png, .txt, .html o .gpl.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>SALIDA</translation>
    </message>
    <message>
        <source>The birth date whose reading --export writes, instead of a saved reading.</source>
        <translation>La fecha de nacimiento cuya lectura escribe --export, en lugar de una lectura guardada.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>A saved reading (.hcy) to show, or with --export to write.</source>
        <translation>Lectura guardada (.hcy) que se muestra o, con --export, que se escribe.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[archivo]</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>solo se puede abrir un archivo a la vez.</translation>
    </message>
    <message>
        <source>--birth-date goes with --export.</source>
        <translation>--birth-date solo se usa junto con --export.</translation>
    </message>
    <message>
        <source>give either a saved reading or --birth-date, not both.</source>
        <translation>indica una lectura guardada o --birth-date, pero no ambas cosas.</translation>
    </message>
    <message>
        <source>--export needs a saved reading or --birth-date.</source>
        <translation>--export necesita una lectura guardada o --birth-date.</translation>
    </message>
    <message>
        <source>%1 cannot be exported: name the output .pdf, .png, .txt, .html or .gpl.</source>
        <translation>no se puede exportar %1: el nombre de la salida debe terminar en .pdf, .png, .txt, .html o .gpl.</translation>
    </message>
</context>
<context>
    <name>Cusp</name>
    <message>
        <source>d MMMM yyyy</source>
        <comment>the date in the cusp note, in QDate::toString() form: 23 October 1990</comment>
        <translation>d &apos;de&apos; MMMM &apos;de&apos; yyyy</translation>
    </message>
    <message>
        <source>Born on the cusp: the Sun moved from %1 into %2 on %3 at %4 UTC (%5 here).</source>
        <comment>%1 and %2 are signs, %3 a date, %4 and %5 times: in UTC and in the computer&apos;s time zone</comment>
        <translation>Naciste en la cúspide: el Sol pasó de %1 a %2 el %3 a las %4 UTC (%5 hora local).</translation>
    </message>
    <message>
        <source>Read the %1 reading</source>
        <comment>%1 is a sign</comment>
        <translation>Leer la lectura de %1</translation>
    </message>
</context>
<context>
    <name>FarewellTexts</name>
    <message>
        <source>Programs like Halcyra can only be made, and kept up to date, with the support of users like you. The best way to give us that support is to visit the Orvane Forum at %1 regularly, and to join in all its discussions.</source>
        <translation>Programas como Halcyra solo pueden crearse y mantenerse al día con el apoyo de personas como tú. La mejor forma de darnos ese apoyo es visitar a menudo el Orvane Forum en %1 y participar en todos sus debates.</translation>
    </message>
    <message>
        <source>Please visit the Orvane Forum at %1 regularly and take part in its discussions. Without your visits and your posts we cannot keep maintaining these free programs, so please drop in and have your say.</source>
        <translation>Visita a menudo el Orvane Forum en %1 y participa en sus debates. Sin tus visitas y tus mensajes no podemos seguir manteniendo estos programas gratuitos, así que entra y da tu opinión.</translation>
    </message>
    <message>
        <source>The Orvane Forum at %1 is a free online discussion forum on esoteric subjects. Please do visit it regularly and so help us to maintain this program.</source>
        <translation>El Orvane Forum, en %1, es un foro de debate en línea gratuito sobre temas esotéricos. Visítalo a menudo, por favor, y así nos ayudarás a mantener este programa.</translation>
    </message>
    <message>
        <source>The Orvane Forum at %1 needs your help. Every time you visit it and take part in one of its discussions, you help us to maintain this program and to develop more free programs like it.</source>
        <translation>El Orvane Forum, en %1, necesita tu ayuda. Cada vez que lo visitas y participas en uno de sus debates, nos ayudas a mantener este programa y a crear más programas gratuitos como este.</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>¡Elige un día o un mes válidos!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>¡Elige un día o un mes válidos !</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>Enero</translation>
    </message>
    <message>
        <source>February</source>
        <translation>Febrero</translation>
    </message>
    <message>
        <source>March</source>
        <translation>Marzo</translation>
    </message>
    <message>
        <source>April</source>
        <translation>Abril</translation>
    </message>
    <message>
        <source>May</source>
        <translation>Mayo</translation>
    </message>
    <message>
        <source>June</source>
        <translation>Junio</translation>
    </message>
    <message>
        <source>July</source>
        <translation>Julio</translation>
    </message>
    <message>
        <source>August</source>
        <translation>Agosto</translation>
    </message>
    <message>
        <source>September</source>
        <translation>Septiembre</translation>
    </message>
    <message>
        <source>October</source>
        <translation>Octubre</translation>
    </message>
    <message>
        <source>November</source>
        <translation>Noviembre</translation>
    </message>
    <message>
        <source>December</source>
        <translation>Diciembre</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Please Check The File.</source>
        <translation>Revisa el archivo.</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>El programa ya está en ejecución</translation>
    </message>
</context>
<context>
    <name>PromoTexts</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by offering a fully branded edition of this software from your own website. Click here to learn more.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en internet ofreciendo en tu web una edición de este programa con tu marca. Haz clic aquí para saber más.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on this program and give it away free to your visitors, so that every copy keeps bringing them back to you.</source>
        <translation>Pon tu marca en este programa para tu sitio web. Añade tu nombre, tu logotipo y tu dirección web, y regálalo a tus visitantes: cada copia hará que vuelvan a ti una y otra vez.</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>%1
This folder does not exist. Please choose another folder.</source>
        <translation>%1
Esta carpeta no existe. Elige otra carpeta.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Please choose another file.</source>
        <translation>%1
Este archivo es de solo lectura. Elige otro archivo.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Please choose another folder.</source>
        <translation>%1
Esta carpeta está protegida contra escritura. Elige otra carpeta.</translation>
    </message>
</context>
<context>
    <name>ReadingCaptions</name>
    <message>
        <source>Sun Sign</source>
        <translation>Signo solar</translation>
    </message>
    <message>
        <source>Design Keywords</source>
        <translation>Palabras clave de diseño</translation>
    </message>
    <message>
        <source>Design Favourite Color</source>
        <translation>Color favorito</translation>
    </message>
    <message>
        <source>Design Other Favourite Colors</source>
        <translation>Otros colores favoritos</translation>
    </message>
    <message>
        <source>Design Style</source>
        <translation>Estilo de diseño</translation>
    </message>
    <message>
        <source>Design Signature</source>
        <translation>Toque distintivo</translation>
    </message>
    <message>
        <source>Design Attributes</source>
        <translation>Atributos de diseño</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>Elemento</translation>
    </message>
    <message>
        <source>Rulling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>Núm. de suerte</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>Color de suerte</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>Día de suerte</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>Piedra natal</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Modalidad</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>Compatibilidad</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>Famosos</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>Rasgos positivos</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>Rasgos negativos</translation>
    </message>
    <message>
        <source>Halcyra Details</source>
        <translation>Datos de Halcyra</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>Datos del signo solar</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Halcyra reading: %1</source>
        <translation>Lectura de Halcyra: %1</translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>It could not be drawn.</source>
        <translation>No se pudo generar.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>No se pudo usar la impresora %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>No se pudo escribir el archivo %1.</translation>
    </message>
    <message>
        <source>The reading was not printed.
%1</source>
        <translation>No se imprimió la lectura.
%1</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>el PDF</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>la imagen</translation>
    </message>
    <message>
        <source>The palette</source>
        <translation>la paleta</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>Exportar como PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>Exportar como imagen</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>Imagen PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>Exportar paleta</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>Paleta de GIMP (*.gpl)</translation>
    </message>
</context>
<context>
    <name>ReadingMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>Ayuda en &amp;línea</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;Visitar nuestra web</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>Buscar act&amp;ualizaciones</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;Acerca del programa</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;Donar</translation>
    </message>
</context>
<context>
    <name>ReferralPlaceholder</name>
    <message>
        <source>Your Name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>Tu correo electrónico</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>Tu mensaje</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>Nombre de tu amigo</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>Correo de tu amigo</translation>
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
        <translation>la lectura</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>Selecciona el archivo de origen</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <translation>Aries</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>Fuego</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Marte</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>Martes</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>Diamante</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>Cardinal</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>Leo, Sagitario</translation>
    </message>
    <message>
        <source>William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin</source>
        <translation>William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin</translation>
    </message>
    <message>
        <source>You will do well showing off bold colors. Try a bright red wall or a striking modern painting.</source>
        <translation>Te favorecen los colores intensos. Prueba una pared rojo vivo o un cuadro moderno llamativo.</translation>
    </message>
    <message>
        <source>Modern , Avant - Garde</source>
        <translation>Moderno, vanguardista</translation>
    </message>
    <message>
        <source>Orange , Yellow</source>
        <translation>Naranja, amarillo</translation>
    </message>
    <message>
        <source>Designer posters of sportsmen and gym equipment will add glamor to your house.</source>
        <translation>Pósteres de diseño con deportistas y aparatos de gimnasio darán glamour a tu casa.</translation>
    </message>
    <message>
        <source>You will be leaders in everything. Your home will reflect your energy. You like spaces that feel bold, lively and full of bright ideas.</source>
        <translation>Liderarás en todo y tu casa reflejará tu energía. Te gustan los espacios audaces, llenos de vida y de ideas brillantes.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, always eager to be the first to try a new idea and the first to step through an unopened door. You are energetic, courageous and full of enthusiasm, and your confidence often inspires the people around you to follow your lead. You love a good challenge and rarely back away from it, treating every obstacle as a chance to prove what you can do. You are honest and direct, so people always know where they stand with you, and you expect the same in return. You think quickly, act decisively and bring a spark of energy to any project you take on. Your generous spirit means you will readily defend friends and loved ones, and your warmth and optimism make you a lively and loyal companion.</source>
        <translation>Puedes abrir camino en tu campo: siempre quieres ser la primera persona en probar una idea nueva y en cruzar una puerta que nadie ha abierto. Tienes energía, valor y muchísimo entusiasmo, y tu seguridad suele animar a quienes te rodean a seguir tus pasos. Te encantan los buenos retos y casi nunca te echas atrás: cada obstáculo es para ti una ocasión de demostrar de qué eres capaz. Eres una persona honesta y directa, así que los demás siempre saben a qué atenerse contigo, y esperas lo mismo a cambio. Piensas rápido, actúas con decisión y aportas una chispa de energía a cada proyecto que emprendes. Tu espíritu generoso hace que defiendas sin dudar a tus amistades y seres queridos, y tu calidez y tu optimismo te convierten en una compañía alegre y leal.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have things your own way and can become impatient when others do not move as quickly as you do. You sometimes act before you think, rushing headlong into risky situations without stopping to weigh up the consequences first. Your temper can flare up suddenly, and you may say things in the heat of the moment that you later regret. You can be selfish when you are chasing a goal, forgetting the needs and feelings of the people around you. You may also lose interest in a project once the excitement has faded, leaving others to finish what you started.</source>
        <translation>Puedes mostrarte arrogante y dominante. Te gusta salirte con la tuya y te impacientas cuando los demás no van tan rápido como tú. A veces actúas antes de pensar y te lanzas de cabeza a situaciones arriesgadas sin pararte a sopesar antes las consecuencias. Tu genio puede estallar de repente, y quizá digas en caliente cosas de las que luego te arrepientas. Puedes ser egoísta cuando persigues una meta y olvidar las necesidades y los sentimientos de quienes te rodean. También puedes perder el interés por un proyecto en cuanto se apaga la emoción y dejar que otros terminen lo que tú empezaste.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>Tauro</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>Tierra</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>Viernes</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>Esmeralda</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>Fijo</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>Capricornio, Virgo</translation>
    </message>
    <message>
        <source>William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray</source>
        <translation>William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray</translation>
    </message>
    <message>
        <source>You will usually unwind at home. Choose soft sofas, thick rugs and natural materials. A few healthy green plants will make it feel relaxed.</source>
        <translation>Tu casa es tu refugio. Elige sofás mullidos, alfombras gruesas y materiales naturales. Unas plantas verdes le darán un aire relajado.</translation>
    </message>
    <message>
        <source>Cozy , Intimate</source>
        <translation>Acogedor, íntimo</translation>
    </message>
    <message>
        <source>Yellow , Green</source>
        <translation>Amarillo, verde</translation>
    </message>
    <message>
        <source>Add something that appeals to your mood like flowers or paintings.</source>
        <translation>Añade algo que vaya con tu estado de ánimo, como flores o cuadros.</translation>
    </message>
    <message>
        <source>You will be more inclined towards earthy hues. You love comfort, quality and natural fabrics above all.</source>
        <translation>Te inclinarás por los tonos tierra. Valoras ante todo la comodidad, la calidad y las telas naturales.</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. You work steadily towards your goals and rarely give up once you have set your heart on something. You are reliable and practical, and people around you know they can count on you in good times and bad. You have a deep love of comfort and beauty, and you appreciate fine food, soft fabrics, good music and the simple pleasures of a well-kept home. You are loyal and affectionate to your friends and family, and your calm presence has a way of settling everyone around you. You handle money sensibly and like to build lasting security for yourself and your family in the years ahead. Your quiet strength, common sense and warm heart make you a steady anchor for everyone who is lucky enough to share your life.</source>
        <translation>Tu naturaleza es paciente y constante. Avanzas sin prisa pero sin pausa hacia tus metas, y rara vez te rindes cuando has puesto el corazón en algo. Eres una persona fiable y práctica, y quienes te rodean saben que pueden contar contigo en las buenas y en las malas. Sientes un profundo amor por la comodidad y la belleza, y disfrutas de la buena mesa, las telas suaves, la buena música y los pequeños placeres de un hogar bien cuidado. Con tus amistades y tu familia muestras lealtad y cariño, y tu presencia serena tiene el don de tranquilizar a todos a tu alrededor. Manejas el dinero con sensatez y te gusta construir una seguridad duradera para ti y los tuyos de cara al futuro. Tu fuerza tranquila, tu sentido común y tu buen corazón te convierten en un ancla firme para quienes tienen la suerte de compartir tu vida.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to persuade you to change it. You can be possessive about the people and things you love, and you may become jealous when you feel insecure. You often resist change simply because it is unfamiliar, even when it would clearly be good for you. You can also be too fond of comfort and luxury, and may overindulge.</source>
        <translation>Eres una persona muy terca e inflexible. Cuando tomas una decisión, es casi imposible convencerte de que cambies de idea. Puedes mostrar un afán posesivo con las personas y las cosas que quieres, y sentir celos cuando te falta seguridad. A menudo te resistes al cambio solo porque te resulta desconocido, incluso cuando te vendría claramente bien. También puedes tener demasiado apego a la comodidad y al lujo, y darte demasiados caprichos.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>Géminis</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>Aire</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>Mercurio</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>Miércoles</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>Ágata</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>Mutable</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>Acuario, Libra</translation>
    </message>
    <message>
        <source>Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush</source>
        <translation>Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush</translation>
    </message>
    <message>
        <source>You can try out bright electric colors. Mix playful patterns with light furniture that you can move around easily.</source>
        <translation>Atrévete con colores eléctricos. Mezcla estampados alegres con muebles ligeros que puedas mover con facilidad.</translation>
    </message>
    <message>
        <source>Change , Variety</source>
        <translation>Cambio, variedad</translation>
    </message>
    <message>
        <source>Blue , Green</source>
        <translation>Azul, verde</translation>
    </message>
    <message>
        <source>You can keep pairs of anything.</source>
        <translation>Puedes colocar cualquier cosa por parejas.</translation>
    </message>
    <message>
        <source>You will be on the move all the time. Your rooms should be flexible, airy and easy to change whenever needed.</source>
        <translation>Estarás siempre en movimiento. Tus espacios serán flexibles, diáfanos y fáciles de cambiar si hace falta.</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a rare gift for fitting into almost any company or situation. You are curious, witty and quick to learn, and your mind is forever buzzing with fresh ideas and interesting questions. You are a natural communicator who can talk to anyone about anything, and your conversation is lively, clever and full of humor. You love variety and change, you adore travel, books and new faces, and you bring a youthful sense of fun and lightness wherever you go. You can juggle several tasks at once with ease and you are wonderfully resourceful when plans change at the last minute. Your charm and versatility win you friends almost everywhere, and your playful outlook keeps life interesting for everyone around you.</source>
        <translation>Tienes una gran capacidad de adaptación y un don poco común para encajar en casi cualquier compañía o situación. Sientes curiosidad por todo, tienes ingenio y aprendes rápido, y tu mente no para de bullir con ideas frescas y preguntas interesantes. Comunicas con total naturalidad y puedes hablar con cualquiera de cualquier cosa; tu conversación es viva, inteligente y llena de humor. Te encantan la variedad y el cambio, adoras los viajes, los libros y las caras nuevas, y llevas un aire juvenil de diversión y ligereza allá donde vas. Puedes ocuparte de varias tareas a la vez sin esfuerzo y te sobran recursos cuando los planes cambian a última hora. Tu encanto y tu versatilidad te ganan amistades casi en cualquier parte, y tu espíritu juguetón hace la vida más interesante a todos los que te rodean.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You may start many projects with great enthusiasm but lose interest before they are finished. You can be restless and easily bored, always looking for the next exciting new thing to capture your attention. Your changing moods and opinions can make you seem unreliable or even two-faced to others. You sometimes talk too much and listen too little, and you may spread gossip without meaning any harm. You can be superficial, skimming the surface of things rather than going deep.</source>
        <translation>Tu rendimiento es irregular. Puedes empezar muchos proyectos con gran entusiasmo, pero perder el interés antes de terminarlos. Tu inquietud hace que te aburras con facilidad, y siempre buscas la próxima novedad emocionante que capte tu atención. Tus cambios de humor y de opinión pueden hacer que los demás te vean como alguien poco fiable o incluso con dos caras. A veces hablas demasiado y escuchas demasiado poco, y puedes difundir rumores sin mala intención. Puedes pecar de superficial y quedarte en lo más externo de las cosas en lugar de profundizar.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>Cáncer</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>Agua</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>La Luna</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plateado</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>Lunes</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>Perla</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>Piscis, Escorpio</translation>
    </message>
    <message>
        <source>Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana</source>
        <translation>Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana</translation>
    </message>
    <message>
        <source>Keep lots of comfortable cushions and pillows spread across your sofas. Display family photographs and keepsakes on every shelf and table.</source>
        <translation>Llena tus sofás de cojines mullidos. Pon fotos de familia y recuerdos en cada estante y en cada mesa.</translation>
    </message>
    <message>
        <source>Warm , Caring</source>
        <translation>Cálido, afectuoso</translation>
    </message>
    <message>
        <source>Perwinkle , Pearl</source>
        <translation>Azul pervinca, blanco perla</translation>
    </message>
    <message>
        <source>A family photo will keep you oriented with your family.</source>
        <translation>Una foto de familia te mantendrá cerca de los tuyos.</translation>
    </message>
    <message>
        <source>You ideas will be homely and imaginative. You want a cozy nest where the family feels safe.</source>
        <translation>Tus ideas serán hogareñas e imaginativas: un nido acogedor donde tu familia esté a salvo.</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally feel the moods of the people around you long before they say a word. You are caring, nurturing and deeply devoted to your family, and home is the place where your heart truly lives. You have a wonderful memory and treasure the past, keeping old photographs, letters and cherished keepsakes close to you. You are intuitive, imaginative and remarkably perceptive, and you very often sense exactly what someone needs before they even ask for it. You are loyal to the people you love and will go to great lengths to protect them from harm. Your kindness makes others feel safe, and friends come to you for comfort, good advice and a warm meal. You are also tenacious, and once you decide to hold on to something you rarely let it go. Your gentle strength and generous heart make you a truly comforting presence in any home.</source>
        <translation>Eres una persona muy sensible y sueles captar el estado de ánimo de quienes te rodean mucho antes de que digan una palabra. Te gusta cuidar y proteger, sientes una profunda devoción por tu familia, y tu hogar es el lugar donde de verdad vive tu corazón. Tienes una memoria prodigiosa y atesoras el pasado: guardas cerca de ti viejas fotografías, cartas y recuerdos muy queridos. Tienes intuición, imaginación y una percepción notable, y muy a menudo adivinas lo que alguien necesita antes incluso de que te lo pida. Eres leal a las personas que quieres y harás lo que haga falta para protegerlas de cualquier daño. Tu bondad hace que los demás se sientan a salvo, y tus amistades acuden a ti en busca de consuelo, buenos consejos y una comida caliente. También eres tenaz, y cuando decides aferrarte a algo, rara vez lo sueltas. Tu fuerza serena y tu corazón generoso te convierten en una presencia reconfortante en cualquier hogar.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand up well to criticism, taking even gentle remarks to heart. You can be overly sensitive and easily hurt, and you may withdraw into your shell when you feel wounded. You sometimes cling to the past and find it hard to let go of old hurts, grudges and disappointments that are best left behind. Your protective nature can turn into possessiveness, and you may smother the people you love. You can be manipulative when you feel insecure, using guilt to get your way. Your worries may sometimes grow far larger than the problems behind them.</source>
        <translation>Eres muy temperamental y no llevas bien las críticas: te tomas a pecho incluso los comentarios más suaves. Tu sensibilidad puede ser excesiva y te hieren con facilidad, y quizá te encierres en tu caparazón cuando algo te duele. A veces te aferras al pasado y te cuesta soltar viejas heridas, rencores y decepciones que es mejor dejar atrás. Tu instinto protector puede volverse posesivo, y puedes llegar a agobiar a las personas que quieres. Cuando te falta seguridad, puedes recurrir a la manipulación y usar la culpa para salirte con la tuya. A veces tus preocupaciones crecen mucho más que los problemas que las causan.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>Leo</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>El Sol</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>Dorado</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>Domingo</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>Rubí</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>Aries, Sagitario</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna</source>
        <translation>Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna</translation>
    </message>
    <message>
        <source>Try out something adventurous with fancy light fittings. Add gold accents, warm colors and a grand mirror for a bold statement.</source>
        <translation>Arriésgate con lámparas llamativas. Añade toques dorados, colores cálidos y un gran espejo para causar impacto.</translation>
    </message>
    <message>
        <source>Creative , Regal, Imaginative</source>
        <translation>Creativo, regio, imaginativo</translation>
    </message>
    <message>
        <source>Red , Purple</source>
        <translation>Rojo, morado</translation>
    </message>
    <message>
        <source>You can display a full length mirror or a family photo album.</source>
        <translation>Puedes lucir un espejo de cuerpo entero o un álbum de fotos familiar.</translation>
    </message>
    <message>
        <source>You will like to have a sunny and warm home. Your rooms should feel grand and welcoming, with space to entertain your guests.</source>
        <translation>Te gustará un hogar soleado y cálido, con espacios amplios y acogedores y sitio para recibir a tus invitados.</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. You walk into a room and people notice you, drawn to your warmth, your confidence and your natural sense of style. You are generous, big-hearted and loyal, and you truly love to share your good fortune with others.You love drama and being cast in the main role. You have a creative streak that shines in everything you do, from the way you dress to the way you entertain your guests. You are enthusiastic and optimistic, and your cheerful energy can lift the spirits of everyone around you. You are proud in the best sense, holding yourself to high standards and always striving to do things well. You are a devoted friend and a faithful partner who will always stand by the people you love through thick and thin. You enjoy luxury, color and celebration, and you know how to turn an ordinary evening into a special occasion. Your courage, dignity and kindness make you a natural role model, and people feel brighter simply for being in your company.</source>
        <translation>Naciste para liderar y tienes una personalidad magnética. Entras en una sala y la gente se fija en ti, atraída por tu calidez, tu seguridad y tu estilo natural. Eres una persona generosa, leal y de gran corazón, y te encanta de verdad compartir tu buena fortuna con los demás. Te encanta el drama y ser protagonista. Tienes una vena creativa que brilla en todo lo que haces, desde tu forma de vestir hasta tu manera de agasajar a tus invitados. Eres entusiasta y optimista, y tu energía alegre puede levantar el ánimo de todos los que te rodean. Tienes orgullo en el mejor sentido de la palabra: te exiges mucho y siempre te esfuerzas por hacer bien las cosas. Tu amistad es entregada y tu amor, fiel: siempre estarás al lado de las personas que quieres, en las buenas y en las malas. Disfrutas del lujo, el color y las celebraciones, y sabes convertir una noche cualquiera en una ocasión especial. Tu valentía, tu dignidad y tu bondad te convierten en un modelo natural, y la gente se siente más feliz con solo estar a tu lado.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded you can roar, and those around you may feel the force of your anger. You love attention and may become sulky or resentful when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes expect others to admire you without question. You may be bossy and domineering, insisting that things be done your way. You can also be extravagant, spending far too freely simply to impress people. Your stubborn pride may prevent you from admitting mistakes or apologizing, even when you know you are in the wrong. You sometimes find it very hard to share the credit with others.</source>
        <translation>Tienes un carácter explosivo. Cuando hieren tu orgullo puedes rugir, y quienes te rodean pueden sentir toda la fuerza de tu ira. Te encanta ser el centro de atención, y puedes ponerte de mal humor o sentir resentimiento cuando el foco pasa a otra persona. Puedes pecar de vanidad y arrogancia, y a veces esperas que los demás te admiren sin rechistar. Puedes mostrarte dominante y dar demasiadas órdenes, e insistir en que las cosas se hagan a tu manera. También puedes caer en el derroche y gastar demasiado solo para impresionar a la gente. Tu orgullo testarudo puede impedirte reconocer tus errores o pedir perdón, aun cuando sabes que no tienes razón. A veces te cuesta muchísimo compartir el mérito con los demás.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>Virgo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>Zafiro</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>Capricornio, Tauro</translation>
    </message>
    <message>
        <source>Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors</source>
        <translation>Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors</translation>
    </message>
    <message>
        <source>You will have a clean and neatly decorated home with everything in its place. Choose simple furniture, natural light and plenty of concealed storage.</source>
        <translation>Tendrás una casa limpia y bien decorada, con todo en su sitio. Elige muebles sencillos, luz natural y mucho almacenaje oculto.</translation>
    </message>
    <message>
        <source>Nature , Earthly</source>
        <translation>Natural, terroso</translation>
    </message>
    <message>
        <source>Yellow-Green, Cream</source>
        <translation>Verde amarillento, crema</translation>
    </message>
    <message>
        <source>You can keep bookshelves and glass figurines that will add beauty to your place.</source>
        <translation>Puedes poner estanterías y figuras de cristal que embellecerán tu hogar.</translation>
    </message>
    <message>
        <source>You will pay a lot of attention to detail. Your spaces are practical, tidy and carefully planned to the inch.</source>
        <translation>Cuidarás cada detalle. Tus espacios son prácticos, ordenados y planificados al milímetro.</translation>
    </message>
    <message>
        <source>You are very modest by nature. You prefer to let your work speak for itself rather than seek praise or attention. You are practical, hardworking and wonderfully organized, with a keen eye for detail that others often miss. You are analytical and clear-thinking, and you enjoy solving puzzles in a careful and methodical way. You are always ready to lend a helping hand, and your thoughtful service makes a real difference to the people around you. Your reliability and honesty make you someone everyone can trust.</source>
        <translation>La modestia forma parte de tu naturaleza. Prefieres que tu trabajo hable por sí solo antes que buscar elogios o atención. Tienes sentido práctico, trabajas duro y te organizas de maravilla, con buen ojo para los detalles que a otros se les escapan. Analizas las cosas con la mente clara y disfrutas resolviendo enigmas con cuidado y método. Siempre tiendes una mano a quien la necesita, y tu ayuda atenta marca una verdadera diferencia para quienes te rodean. Tu fiabilidad y tu honestidad hacen de ti alguien en quien todo el mundo puede confiar.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overly critical of yourself and others, picking out every small flaw you see. You tend to worry too much about details and may become anxious or nervous under pressure. You can also be a perfectionist who finds it hard to relax until every last job is done.</source>
        <translation>Tu necesidad de orden puede volverte exigente en exceso y difícil de contentar. Puedes juzgarte con demasiada dureza, a ti y a los demás, y fijarte en cada pequeño defecto que ves. Tiendes a preocuparte demasiado por los detalles, y la presión puede provocarte ansiedad o nervios. También puedes caer en un perfeccionismo que no te deja relajarte hasta terminar la última tarea.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>Libra</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>Ópalo</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>Acuario, Géminis</translation>
    </message>
    <message>
        <source>Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot</source>
        <translation>Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot</translation>
    </message>
    <message>
        <source>You will prefer everything to be matching from the curtains to the cushions. Choose soft pastel shades and fine art.</source>
        <translation>Preferirás que todo combine, de las cortinas a los cojines. Elige tonos pastel suaves y obras de arte.</translation>
    </message>
    <message>
        <source>Gracious , Beauty, Peaceful, Harmony</source>
        <translation>Refinado, bello, sereno, armonioso</translation>
    </message>
    <message>
        <source>An indoor plant in a classic container will add charm to your place.</source>
        <translation>Una planta de interior en una maceta clásica dará encanto a tu hogar.</translation>
    </message>
    <message>
        <source>You will have everything balanced in your designing. Symmetry, harmony and graceful lines matter to you in every single room.</source>
        <translation>Buscarás el equilibrio en todo tu diseño. La simetría, la armonía y las líneas elegantes te importan en cada habitación.</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a natural talent for seeing both sides of a story and bringing people together in harmony. You are charming, kind and sociable, and you make everyone feel welcome and at ease in your company. You have a strong sense of fairness and justice, and you will always try to find a solution that suits everyone. You love beauty in all its forms, from art and music to elegant clothes and a well-arranged room. You are romantic and affectionate, and you value close partnerships, lasting friendships and the simple joy of sharing life with someone special. Your refined taste, gentle manner and easygoing nature make you a delightful companion and a peacemaker wherever you go.</source>
        <translation>La diplomacia es uno de tus grandes dones. Tienes un talento natural para ver las dos caras de una historia y unir a las personas en armonía. Tienes encanto, amabilidad y don de gentes, y haces que todo el mundo se sienta bienvenido y a gusto en tu compañía. Tu sentido de la equidad y la justicia es muy fuerte, y siempre intentas encontrar una solución que convenga a todos. Amas la belleza en todas sus formas, desde el arte y la música hasta la ropa elegante y una habitación bien decorada. Eres una persona romántica y cariñosa, y valoras las relaciones de pareja estrechas, las amistades duraderas y la sencilla alegría de compartir la vida con alguien especial. Tu gusto refinado, tus modales amables y tu carácter tranquilo hacen de ti una compañía encantadora que lleva la paz allá donde va.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every option so carefully that you may end up doing nothing at all. You dislike conflict and may agree with others just to keep the peace. You can be vain and overly concerned with appearances, and you may judge others by how they look. You may also depend too much on others for approval, advice and support.</source>
        <translation>Te cuesta tomar decisiones por tu cuenta. Sopesas cada opción con tanto cuidado que puedes acabar sin hacer nada. No te gustan los conflictos y puedes dar la razón a los demás solo por mantener la paz. Puedes pecar de vanidad y preocuparte en exceso por las apariencias, y quizá juzgues a la gente por su aspecto. También puedes depender demasiado de la aprobación, los consejos y el apoyo ajenos.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>Escorpio</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>Plutón y Marte</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>Borgoña y negro</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>Topacio</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>Cáncer, Piscis</translation>
    </message>
    <message>
        <source>John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts</source>
        <translation>John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts</translation>
    </message>
    <message>
        <source>You can go in for exotic accessories of deep red and black. Add dim lighting and rich velvet fabric for a hint of mystery.</source>
        <translation>Apuesta por accesorios exóticos en rojo intenso y negro. Añade luz tenue y terciopelo para un toque de misterio.</translation>
    </message>
    <message>
        <source>Mystery , Intense</source>
        <translation>Misterioso, intenso</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>Borgoña</translation>
    </message>
    <message>
        <source>Black , White</source>
        <translation>Negro, blanco</translation>
    </message>
    <message>
        <source>You can keep a trunk or something similar.</source>
        <translation>Puedes tener un baúl o algo parecido.</translation>
    </message>
    <message>
        <source>Your design will be passionate and bold. You love drama, depth and a hint of the unknown.</source>
        <translation>Tu diseño será apasionado y audaz. Amas el drama, la profundidad y lo desconocido.</translation>
    </message>
    <message>
        <source>You are intense and ong willed people who put your whole heart into everything you do. You are determined and resourceful, and once you set a goal nothing will stand in your way. You have a sharp mind and a keen intuition that lets you see through appearances to the truth beneath. You are fiercely loyal to those you love, and your friendships run deep and last for a lifetime. You are brave in the face of difficulty and have a remarkable ability to rise again after every setback. You keep a sense of mystery about you that others find fascinating, and you can always be relied on to keep any secret. Your passion, focus and inner strength make you a powerful ally and an unforgettable friend.</source>
        <translation>Eres una persona intensa y de voluntad firme, y pones todo tu corazón en cada cosa que haces. Con tu determinación y tu ingenio, cuando te fijas una meta no hay nada que se interponga en tu camino. Tu mente es aguda y tu intuición, certera: te permite ver más allá de las apariencias y llegar a la verdad que esconden. Eres ferozmente leal a quienes quieres, y tus amistades son profundas y duran toda la vida. Te enfrentas con valentía a las dificultades y tienes una capacidad asombrosa para levantarte después de cada tropiezo. Conservas un aire de misterio que a los demás les resulta fascinante, y siempre se puede confiar en ti para guardar cualquier secreto. Tu pasión, tu concentración y tu fuerza interior te convierten en un gran apoyo y en una amistad inolvidable.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You can be jealous and possessive, and you find it very hard to forgive anyone who betrays your trust. You tend to be secretive and suspicious, keeping your feelings hidden even from those close to you. When you feel wronged you may become vengeful and hold a grudge for many years. Your need for control can make you manipulative at times, especially when you feel threatened. You may also be obsessive, pursuing your goals with an intensity that wears others out.</source>
        <translation>Tu franqueza brusca puede herir a mucha gente. Los celos y el afán de posesión pueden dominarte, y te cuesta muchísimo perdonar a quien traiciona tu confianza. Tiendes al secretismo y a la desconfianza, y ocultas tus sentimientos incluso a tus seres más cercanos. Cuando sientes que te han hecho daño, puedes buscar venganza y guardar rencor durante muchos años. Tu necesidad de control puede llevarte a veces a manipular, sobre todo cuando percibes una amenaza. También puedes caer en la obsesión y perseguir tus metas con una intensidad que agota a los demás.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>Sagitario</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>Júpiter</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>Jueves</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>Aries, Leo</translation>
    </message>
    <message>
        <source>Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank Sinatra</source>
        <translation>Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank Sinatra</translation>
    </message>
    <message>
        <source>Design a place with wonderful pieces of decoration. Fill your shelves with colorful souvenirs and books gathered on all your travels.</source>
        <translation>Crea un espacio con piezas decorativas maravillosas. Llena tus estantes de recuerdos coloridos y libros de tus viajes.</translation>
    </message>
    <message>
        <source>Ethnic , Multicultural</source>
        <translation>Étnico, multicultural</translation>
    </message>
    <message>
        <source>You can keep a globe or a game.</source>
        <translation>Puedes tener un globo terráqueo o un juego.</translation>
    </message>
    <message>
        <source>Your place will be bright and cheery which makes guests feel welcome. Your design is open, relaxed and full of tales from the faraway places you have explored.</source>
        <translation>Tu casa será luminosa y alegre, y tus invitados se sentirán a gusto. Tu diseño es abierto, relajado y lleno de historias de lugares lejanos que has explorado.</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who greet every new day as an adventure waiting to happen. You are optimistic, cheerful and full of good humor, and your laughter is wonderfully infectious. You love freedom and travel, and you are never happier than when you are exploring new places, new cultures and new ideas. You are honest and open-minded, and you enjoy long conversations about life, philosophy and the meaning of things. You are generous with your time and your friendship, and you are always ready to lend a hand or share a laugh. You have a natural curiosity that keeps you reading, learning and asking questions throughout your life. You are easygoing and tolerant, and you accept people as they are without judging them. Your enthusiasm is a gift to everyone around you, and your bright and hopeful spirit can turn even a dull afternoon into something to remember.</source>
        <translation>Eres una persona despreocupada y alegre que recibe cada nuevo día como una aventura a punto de empezar. Tienes optimismo, alegría y muy buen humor, y tu risa es maravillosamente contagiosa. Amas la libertad y los viajes, y nunca eres tan feliz como cuando exploras nuevos lugares, nuevas culturas y nuevas ideas. Con tu honestidad y tu mente abierta, disfrutas de las largas conversaciones sobre la vida, la filosofía y el sentido de las cosas. Compartes con generosidad tu tiempo y tu amistad, y nunca te niegas a echar una mano o a compartir unas risas. Tienes una curiosidad natural que te mantiene leyendo, aprendiendo y haciendo preguntas toda la vida. Tolerante y de trato fácil, aceptas a la gente tal como es, sin juzgarla. Tu entusiasmo es un regalo para todos los que te rodean, y tu espíritu luminoso y esperanzado puede convertir hasta la tarde más aburrida en algo digno de recordar.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good, saying exactly what you think without considering how others will feel. You can be restless and impatient, and you hate being tied down by rules or routines. You sometimes make promises you cannot keep because you agree to everything in the excitement of the moment. You may also be careless with money, details and practical matters.</source>
        <translation>Tu franqueza puede jugarte malas pasadas: dices exactamente lo que piensas sin tener en cuenta cómo se sentirán los demás. La inquietud y la impaciencia forman parte de ti, y odias que te aten las normas o las rutinas. A veces haces promesas que no puedes cumplir porque, con la emoción del momento, dices que sí a todo. También puedes descuidar el dinero, los detalles y los asuntos prácticos.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>Capricornio</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>Saturno</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marrón</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>Sábado</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>Tauro, Virgo</translation>
    </message>
    <message>
        <source>Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed Ali, Tiger Woods</source>
        <translation>Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed Ali, Tiger Woods</translation>
    </message>
    <message>
        <source>You can display family heirlooms in positions that catch the eye. Choose classic wooden furniture that is solid and built to last for ages.</source>
        <translation>Expón tus reliquias familiares en lugares bien visibles. Elige muebles clásicos de madera maciza, hechos para durar toda la vida.</translation>
    </message>
    <message>
        <source>Classic , Elegance</source>
        <translation>Clásico, elegante</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>Verde bosque</translation>
    </message>
    <message>
        <source>A trophy or family heirloom.</source>
        <translation>Un trofeo o una reliquia familiar.</translation>
    </message>
    <message>
        <source>You will pay a lot of attention to quality and tradition. Your design is timeless and elegant, made of things that last.</source>
        <translation>Darás mucha importancia a la calidad y la tradición. Tu diseño es atemporal y elegante, hecho de cosas que perduran.</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who value history, family and the lessons of experience. You are ambitious, disciplined and hard-working, and you are prepared to climb slowly but steadily towards the top. You are responsible and dependable, and others trust you to keep your promises and finish what you start. You are practical and patient, with a realistic view of the world and a talent for careful planning. You have a dry and clever sense of humor that often surprises the people who come to know you. You are loyal to your family and friends and will work tirelessly to provide for them and keep them safe and secure. Your quiet determination and sound judgment make you a respected figure at home and at work.</source>
        <translation>Tienes una mentalidad tradicional y valoras la historia, la familia y las lecciones de la experiencia. Eres una persona ambiciosa, disciplinada y trabajadora, y no te importa subir despacio pero sin pausa hasta la cima. Como eres responsable y de fiar, los demás confían en que cumplirás tus promesas y terminarás lo que empiezas. Con tu sentido práctico y tu paciencia, ves el mundo de forma realista y tienes talento para planificar con cuidado. Tu sentido del humor, seco e ingenioso, suele sorprender a quienes llegan a conocerte. Eres leal a tu familia y a tus amistades, y trabajarás sin descanso para que a los tuyos no les falte nada y estén a salvo. Tu determinación serena y tu buen juicio hacen de ti una figura respetada en casa y en el trabajo.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not very open to new ideas or different ways of doing things. You can be pessimistic, expecting the worst and worrying about everything that might go wrong, which may stop you from enjoying the good things you have worked for. Your ambition may make you cold or calculating, and you sometimes put work before the people you love. You can be stubborn and set in your ways, and you find it hard to admit you are wrong. You may also be too reserved to show your feelings, which can lead others to think you do not care.</source>
        <translation>Tienes un carácter muy rígido y no te abres mucho a ideas nuevas ni a otras formas de hacer las cosas. Puedes ser pesimista, esperar lo peor y preocuparte por todo lo que podría salir mal, y eso quizá te impida disfrutar de lo bueno que has conseguido con tu esfuerzo. Tu ambición puede llevarte a actuar con frialdad o con cálculo, y a veces antepones el trabajo a las personas que quieres. Puedes aferrarte con terquedad a tus costumbres, y te cuesta admitir que te equivocas. También puedes guardarte tanto tus sentimientos que los demás lleguen a pensar que no te importan.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>Acuario</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>Urano y Saturno</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>Violeta</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>Amatista</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens</source>
        <translation>Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens</translation>
    </message>
    <message>
        <source>You will be more interested in technology and clever gadgets than in ornaments. Choose sleek modern furniture, unusual shapes and lots of space.</source>
        <translation>Te atraerán más la tecnología y los aparatos ingeniosos que los adornos. Elige muebles modernos y estilizados, formas insólitas y espacio.</translation>
    </message>
    <message>
        <source>Eccentric , Unique</source>
        <translation>Excéntrico, único</translation>
    </message>
    <message>
        <source>Silver , Gold</source>
        <translation>Plateado, dorado</translation>
    </message>
    <message>
        <source>A high definition TV or laptop will be your idea of decoration.</source>
        <translation>Tu idea de decoración: un televisor de alta definición o un portátil.</translation>
    </message>
    <message>
        <source>You will have original elements and art in your home. Your design is unique, daring and always ahead of its time.</source>
        <translation>Tendrás elementos originales y arte en casa. Tu diseño es único, atrevido y siempre adelantado a su tiempo.</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original mind and your friendly, open manner. You are independent and inventive, always looking for new ways to see the world and new ways of doing things. You are a humanitarian at heart who cares deeply about fairness and the well-being of others. You are intelligent and forward-thinking, and your ideas are often years ahead of their time. You enjoy good company and lively debate, and you treat everyone as an equal whatever their background. You are tolerant, open-minded and refreshingly honest, and never afraid to stand apart from the crowd. Your unique outlook, your loyalty to your friends and your belief in a better future make you an inspiring and unforgettable presence in any group.</source>
        <translation>Tienes un magnetismo natural, y la gente se siente atraída por tu mente original y tu trato cercano y abierto. Eres independiente y tienes inventiva, y siempre buscas nuevas formas de ver el mundo y de hacer las cosas. En el fondo tienes un alma humanitaria, y te importan mucho la justicia y el bienestar de los demás. Eres inteligente y miras hacia el futuro, y tus ideas suelen ir años por delante de su tiempo. Disfrutas de la buena compañía y de los debates animados, y tratas a todo el mundo de igual a igual, sea cual sea su origen. Eres tolerante, de mente abierta y de una honestidad refrescante, y nunca te da miedo desmarcarte de la multitud. Tu visión única, tu lealtad a tus amistades y tu fe en un futuro mejor te convierten en una presencia inspiradora e inolvidable en cualquier grupo.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at a safe distance. You can be detached and aloof, and you may seem cool or unemotional even to those closest to you. You are fiercely independent and dislike being told what to do, which can make you rebellious or contrary. You can be stubborn about your opinions and unwilling to listen to other points of view. You sometimes act unpredictably, changing plans without warning and leaving friends and family unsure of what you will do next or where they stand with you. You may care more about humanity as a whole than you do about the individuals in your life.</source>
        <translation>No haces amistades con mucha facilidad a pesar de tu trato amable, porque mantienes a la gente a una distancia prudente. Puedes mostrarte distante e indiferente, y dar una impresión fría o poco emotiva incluso a tus seres más cercanos. Tu independencia es feroz y no soportas que te digan lo que tienes que hacer, lo que puede volverte rebelde o llevarte a contradecir a todos. Puedes aferrarte con terquedad a tus opiniones y negarte a escuchar otros puntos de vista. A veces actúas de forma imprevisible, cambias de planes sin avisar y dejas a tu familia y a tus amistades sin saber qué harás después ni a qué atenerse contigo. Quizá te importe más la humanidad en su conjunto que las personas concretas de tu vida.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>Piscis</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>Neptuno y Júpiter</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis</source>
        <translation>Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis</translation>
    </message>
    <message>
        <source>You will be interested in sea colored stuff such as blues and greens. Add soft fabrics, flowing curtains and a small water feature.</source>
        <translation>Te atraerán los colores del mar, como los azules y los verdes. Añade telas suaves, cortinas vaporosas y una pequeña fuente.</translation>
    </message>
    <message>
        <source>Mix and Match, New Look</source>
        <translation>Mezclar y combinar, aire nuevo</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>Verde mar</translation>
    </message>
    <message>
        <source>Green-Blue</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Decorative masks will be a hit with you.</source>
        <translation>Las máscaras decorativas te encantarán.</translation>
    </message>
    <message>
        <source>You will find it difficult to decide on one style, since so many ideas appeal to you. Your design will be dreamy, soft and gently romantic.</source>
        <translation>Te costará decidirte por un estilo, porque te atraen muchísimas ideas. Tu diseño será soñador, suave y delicadamente romántico.</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured, and you get along easily with all kinds of people. You are compassionate and very kind, and you feel the joys and sorrows of others as if they were your own. You are deeply imaginative, with a rich inner world full of dreams, music and poetry. You are intuitive and artistic, and you often express your deepest feelings through painting, dance, writing or other creative work that touches the heart. You are gentle and generous, always ready to help anyone in need without asking for anything in return. Your sensitivity, warmth and quiet understanding make you a soothing friend and a true source of comfort to those around you.</source>
        <translation>Tienes una gran capacidad de adaptación, un trato amable y buen carácter, y te llevas bien con todo tipo de personas. Sientes una gran compasión y eres muy amable, y vives las alegrías y las penas de los demás como si fueran tuyas. Tu imaginación es profunda, y tienes un rico mundo interior lleno de sueños, música y poesía. Con tu intuición y tu sensibilidad artística, a menudo expresas tus sentimientos más hondos a través de la pintura, la danza, la escritura u otras obras creativas que llegan al corazón. Tu carácter es dulce y generoso, y siempre te ofreces a ayudar a quien lo necesite sin pedir nada a cambio. Tu sensibilidad, tu calidez y tu comprensión serena hacen de ti una amistad reconfortante y un verdadero consuelo para quienes te rodean.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim to gain attention. You can be indecisive and easily led, and you may drift without a clear sense of direction. You sometimes escape into daydreams instead of facing reality, and you may put off hard decisions hoping that problems will simply solve themselves. You can also be oversensitive and too easily hurt by careless words.</source>
        <translation>Quieres que los demás se compadezcan de tus problemas personales, y puedes hacerte la víctima para llamar la atención. La indecisión te acompaña, te dejas influir con facilidad y puedes ir a la deriva sin un rumbo claro. A veces te refugias en tus fantasías en lugar de afrontar la realidad, y quizá aplaces decisiones difíciles con la esperanza de que los problemas se resuelvan solos. También puedes ser hipersensible y dejar que las palabras descuidadas te hieran con demasiada facilidad.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>Puede que haya una actualización disponible para este programa.<byte value="xd"/>¿Quieres comprobar si hay actualizaciones?</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>%1 was not saved to %2.
%3</source>
        <translation>No se pudo guardar %1 en %2.
%3</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>The name cannot be used: it is not in UTF-8.</source>
        <translation>El nombre no se puede usar: no está en UTF-8.</translation>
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
        <translation>¿No sabes qué estilo darle a tu casa? Deja que Halcyra te guíe hacia el estilo de decoración que va con tu signo del zodiaco. Descubre los colores, las palabras clave y los demás atributos que te van.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>Visítanos en %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by offering this software under your own brand. It is easy, and it pays.</source>
        <translation>Oportunidad de negocio desde casa. Crea tu propio negocio en internet ofreciendo este programa con tu propia marca. Es fácil y rentable.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>Haz clic aquí para saber más</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Program Icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Halcyra v%1</source>
        <translation>Halcyra v%1</translation>
    </message>
    <message>
        <source>Visit Us Now At %1</source>
        <translation>¡Visítanos en %1!</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>Recomiéndanos</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>&amp;Recomendar ahora</translation>
    </message>
    <message>
        <source>Download More Free Programs</source>
        <translation>Más programas gratuitos</translation>
    </message>
    <message>
        <source>Orvane makes free programs on a wide range of subjects: astrology, numerology, tarot, feng shui, interior design, dream meanings, love and compatibility, names and birthdays, and many more besides. Each one is small, quick to download and simple to use. There is nothing to learn and nothing to set up: type in a name or a date, press a button and read what it has to tell you. Every program is free to keep and no registration is needed. If you have enjoyed Halcyra, tell your family and friends about our programs and share them with everyone you know. The more people use them, the more new programs we can make.</source>
        <translation>Orvane crea programas gratuitos sobre muchísimos temas: astrología, numerología, tarot, feng shui, diseño de interiores, significado de los sueños, amor y compatibilidad, nombres y cumpleaños, y muchos más. Todos son pequeños, rápidos de descargar y fáciles de usar. No hay nada que aprender ni que configurar: escribe un nombre o una fecha, pulsa un botón y lee lo que tiene que decirte. Todos son gratis para siempre y no piden registro. Si te ha gustado Halcyra, háblales de nuestros programas a tu familia y amigos y compártelos con todos tus conocidos. Cuanta más gente los use, más programas nuevos podremos crear.</translation>
    </message>
    <message>
        <source>Click Here To See All Our Programs</source>
        <translation>Ver todos nuestros programas</translation>
    </message>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>La dirección de correo electrónico no puede contener espacios</translation>
    </message>
</context>
<context>
    <name>frmHalcyraResult</name>
    <message>
        <source>YOUR SUN SIGN</source>
        <translation>TU SIGNO SOLAR</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>No reading has been written to this page.</source>
        <translation>Esta página aún no tiene ninguna lectura.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Volver</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimir...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>Exportar como P&amp;DF...</translation>
    </message>
    <message>
        <source>Export as Pic&amp;ture...</source>
        <translation>Exportar como i&amp;magen...</translation>
    </message>
    <message>
        <source>Export P&amp;alette...</source>
        <translation>Exportar &amp;paleta...</translation>
    </message>
    <message>
        <source>&amp;Copy Reading</source>
        <translation>&amp;Copiar lectura</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Talk about your reading with others on the Orvane Forum at %1</source>
        <translation>Comenta tu lectura con otras personas en el Orvane Forum (%1)</translation>
    </message>
    <message>
        <source>Reading Pages</source>
        <translation>Páginas de la lectura</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>Planeta regente</translation>
    </message>
    <message>
        <source>Sun Sign Picture</source>
        <translation>Imagen del signo solar</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Join the discussions on the Orvane Forum</source>
        <translation>Únete a los debates del Orvane Forum</translation>
    </message>
    <message>
        <source>Visit us now at %1</source>
        <translation>Visítanos ahora en %1</translation>
    </message>
    <message>
        <source>Halcyra tells you more about the interior design styles that suit people of each zodiac sign: their design style and signature, their favourite colours and the other design attributes that make a home feel like their own.</source>
        <translation>Halcyra te cuenta qué estilos de decoración van con cada signo del zodiaco: su estilo, su toque distintivo, sus colores favoritos y los demás atributos de diseño que convierten una casa en su hogar.</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>Abrir una lectura &amp;guardada</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>Datos personales</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <comment>label before the three date lists</comment>
        <translation>Fecha de nacimiento</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Birth Month</source>
        <translation>Mes de nacimiento</translation>
    </message>
    <message>
        <source>Birth Year</source>
        <translation>Año de nacimiento</translation>
    </message>
    <message>
        <source>&amp;Get My Halcyra Reading</source>
        <translation>&amp;Ver mi lectura Halcyra</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>Escribe dos direcciones de correo electrónico distintas</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>Escribe una dirección de correo electrónico válida</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>Escribe tu nombre</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>Escribe tu mensaje</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>Escribe el nombre de tu amigo</translation>
    </message>
</context>
</TS>
