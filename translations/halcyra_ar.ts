<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Colours</name>
    <message>
        <source>Black</source>
        <translation>أسود</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>عنابي</translation>
    </message>
    <message>
        <source>Cream</source>
        <translation>كريمي</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>أخضر غابي</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Green-Blue</source>
        <translation>أخضر مزرق</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>أوبالي</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>برتقالي</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>لؤلؤي</translation>
    </message>
    <message>
        <source>Perwinkle</source>
        <translation>أزرق لافندري</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>أخضر بحري</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>أخضر بحري</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>فيروزي</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>White</source>
        <translation>أبيض</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Yellow-Green</source>
        <translation>أخضر مصفر</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>يعرض المساعدة حول خيارات سطر الأوامر.</translation>
    </message>
    <message>
        <source>Writes the reading to OUT, with no window, and ends. OUT&apos;s extension gives the format: .pdf, .png, .txt, .html or .gpl.</source>
        <translation>يكتب القراءة في الناتج دون أي نافذة، ثم ينتهي. يحدد امتداد الناتج الصيغة: .pdf أو .png أو .txt أو .html أو .gpl.</translation>
    </message>
    <message>
        <source>OUT</source>
        <translation>الناتج</translation>
    </message>
    <message>
        <source>The birth date whose reading --export writes, instead of a saved reading.</source>
        <translation>تاريخ الميلاد الذي يكتب --export قراءته، بدلًا من قراءة محفوظة.</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Interior-design readings from a sun sign.</source>
        <translation>قراءات في التصميم الداخلي بحسب البرج الشمسي.</translation>
    </message>
    <message>
        <source>A saved reading (.hcy) to show, or with --export to write.</source>
        <translation>قراءة محفوظة (.hcy) لعرضها، أو لكتابتها مع --export.</translation>
    </message>
    <message>
        <source>[file]</source>
        <translation>[ملف]</translation>
    </message>
    <message>
        <source>%1 is not a date of the form YYYY-MM-DD.</source>
        <translation>%1 ليس تاريخًا بالصيغة YYYY-MM-DD.</translation>
    </message>
    <message>
        <source>only one file can be opened at a time.</source>
        <translation>لا يمكن فتح أكثر من ملف واحد في المرة الواحدة.</translation>
    </message>
    <message>
        <source>--birth-date goes with --export.</source>
        <translation>الخيار --birth-date لا يُستخدم إلا مع --export.</translation>
    </message>
    <message>
        <source>give either a saved reading or --birth-date, not both.</source>
        <translation>حدِّد إما قراءة محفوظة وإما --birth-date، لا كليهما.</translation>
    </message>
    <message>
        <source>--export needs a saved reading or --birth-date.</source>
        <translation>الخيار --export يحتاج إلى قراءة محفوظة أو إلى --birth-date.</translation>
    </message>
    <message>
        <source>%1 cannot be exported: name the output .pdf, .png, .txt, .html or .gpl.</source>
        <translation>لا يمكن تصدير %1: يجب أن ينتهي اسم ملف الناتج بـ .pdf أو .png أو .txt أو .html أو .gpl.</translation>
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
        <translation>وُلدتَ على الحافة بين برجين: انتقلت الشمس من برج %1 إلى برج %2 في %3 الساعة %4 بالتوقيت العالمي المنسق (%5 بالتوقيت المحلي).</translation>
    </message>
    <message>
        <source>Read the %1 reading</source>
        <comment>%1 is a sign</comment>
        <translation>اقرأ قراءة برج %1</translation>
    </message>
</context>
<context>
    <name>FarewellTexts</name>
    <message>
        <source>Programs like Halcyra can only be made, and kept up to date, with the support of users like you. The best way to give us that support is to visit the Orvane Forum at %1 regularly, and to join in all its discussions.</source>
        <translation>لا تُصنع برامج مثل Halcyra ولا تبقى محدَّثة إلا بدعم مستخدمين مثلك. وأفضل طريقة لتقديم هذا الدعم لنا أن تزور منتدى Orvane على %1 بانتظام، وأن تشارك في كل نقاشاته.</translation>
    </message>
    <message>
        <source>Please visit the Orvane Forum at %1 regularly and take part in its discussions. Without your visits and your posts we cannot keep maintaining these free programs, so please drop in and have your say.</source>
        <translation>يُرجى زيارة منتدى Orvane على %1 بانتظام والمشاركة في نقاشاته. فمن دون زياراتك ومشاركاتك لا نستطيع الاستمرار في صيانة هذه البرامج المجانية، فتفضَّل بزيارتنا وأدلِ برأيك.</translation>
    </message>
    <message>
        <source>The Orvane Forum at %1 is a free online discussion forum on esoteric subjects. Please do visit it regularly and so help us to maintain this program.</source>
        <translation>منتدى Orvane على %1 منتدى نقاش مجاني على الإنترنت في الموضوعات الباطنية. يُرجى زيارته بانتظام، فتساعدنا بذلك على صيانة هذا البرنامج.</translation>
    </message>
    <message>
        <source>The Orvane Forum at %1 needs your help. Every time you visit it and take part in one of its discussions, you help us to maintain this program and to develop more free programs like it.</source>
        <translation>منتدى Orvane على %1 بحاجة إلى مساعدتك. ففي كل مرة تزوره فيها وتشارك في أحد نقاشاته، تساعدنا على صيانة هذا البرنامج وعلى تطوير مزيد من البرامج المجانية مثله.</translation>
    </message>
</context>
<context>
    <name>InputCheck</name>
    <message>
        <source>Please Enter Your Name</source>
        <translation>يُرجى إدخال اسمك.</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month!</source>
        <translation>يُرجى إدخال يوم أو شهر صحيح!</translation>
    </message>
    <message>
        <source>Please Enter Correct Date Or Month !</source>
        <translation>يُرجى إدخال يوم أو شهر صحيح !</translation>
    </message>
</context>
<context>
    <name>Months</name>
    <message>
        <source>January</source>
        <translation>يناير</translation>
    </message>
    <message>
        <source>February</source>
        <translation>فبراير</translation>
    </message>
    <message>
        <source>March</source>
        <translation>مارس</translation>
    </message>
    <message>
        <source>April</source>
        <translation>أبريل</translation>
    </message>
    <message>
        <source>May</source>
        <translation>مايو</translation>
    </message>
    <message>
        <source>June</source>
        <translation>يونيو</translation>
    </message>
    <message>
        <source>July</source>
        <translation>يوليو</translation>
    </message>
    <message>
        <source>August</source>
        <translation>أغسطس</translation>
    </message>
    <message>
        <source>September</source>
        <translation>سبتمبر</translation>
    </message>
    <message>
        <source>October</source>
        <translation>أكتوبر</translation>
    </message>
    <message>
        <source>November</source>
        <translation>نوفمبر</translation>
    </message>
    <message>
        <source>December</source>
        <translation>ديسمبر</translation>
    </message>
</context>
<context>
    <name>Program</name>
    <message>
        <source>Please Check The File.</source>
        <translation>يُرجى التحقق من الملف.</translation>
    </message>
    <message>
        <source>Application is already running</source>
        <translation>البرنامج قيد التشغيل بالفعل</translation>
    </message>
</context>
<context>
    <name>PromoTexts</name>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by offering a fully branded edition of this software from your own website. Click here to learn more.</source>
        <translation>فرصة عمل من المنزل. ابدأ عملك الخاص على الإنترنت بتقديم نسخة من هذا البرنامج تحمل علامتك التجارية بالكامل من موقعك الإلكتروني. انقر هنا لمعرفة المزيد.</translation>
    </message>
    <message>
        <source>Co-brand this software for your site. Put your own name, logo and web address on this program and give it away free to your visitors, so that every copy keeps bringing them back to you.</source>
        <translation>ضع علامتك التجارية على هذا البرنامج لموقعك. ضع اسمك وشعارك وعنوان موقعك على هذا البرنامج ووزِّعه مجانًا على زوارك، فتعيدهم إليك كل نسخة منه مرة بعد مرة.</translation>
    </message>
</context>
<context>
    <name>QtDesktop</name>
    <message>
        <source>%1
This folder does not exist. Please choose another folder.</source>
        <translation>%1
هذا المجلد غير موجود. يُرجى اختيار مجلد آخر.</translation>
    </message>
    <message>
        <source>%1
This file is read-only. Please choose another file.</source>
        <translation>%1
هذا الملف للقراءة فقط. يُرجى اختيار ملف آخر.</translation>
    </message>
    <message>
        <source>%1
This folder is write-protected. Please choose another folder.</source>
        <translation>%1
هذا المجلد محمي من الكتابة. يُرجى اختيار مجلد آخر.</translation>
    </message>
</context>
<context>
    <name>ReadingCaptions</name>
    <message>
        <source>Sun Sign</source>
        <translation>البرج الشمسي</translation>
    </message>
    <message>
        <source>Design Keywords</source>
        <translation>الكلمات المفتاحية للتصميم</translation>
    </message>
    <message>
        <source>Design Favourite Color</source>
        <translation>اللون المفضل في التصميم</translation>
    </message>
    <message>
        <source>Design Other Favourite Colors</source>
        <translation>ألوان أخرى مفضلة في التصميم</translation>
    </message>
    <message>
        <source>Design Style</source>
        <translation>أسلوب التصميم</translation>
    </message>
    <message>
        <source>Design Signature</source>
        <translation>بصمة التصميم</translation>
    </message>
    <message>
        <source>Design Attributes</source>
        <translation>سمات التصميم</translation>
    </message>
    <message>
        <source>Element</source>
        <translation>العنصر</translation>
    </message>
    <message>
        <source>Rulling Planet</source>
        <translation>الكوكب الحاكم</translation>
    </message>
    <message>
        <source>Lucky Number</source>
        <translation>رقم الحظ</translation>
    </message>
    <message>
        <source>Lucky Color</source>
        <translation>لون الحظ</translation>
    </message>
    <message>
        <source>Lucky Day</source>
        <translation>يوم الحظ</translation>
    </message>
    <message>
        <source>Birth Stone</source>
        <translation>حجر الميلاد</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>النمط</translation>
    </message>
    <message>
        <source>Compatibility</source>
        <translation>التوافق</translation>
    </message>
    <message>
        <source>Famous Person</source>
        <translation>مشاهير</translation>
    </message>
    <message>
        <source>Positive Traits</source>
        <translation>الصفات الإيجابية</translation>
    </message>
    <message>
        <source>Negative Traits</source>
        <translation>الصفات السلبية</translation>
    </message>
    <message>
        <source>Halcyra Details</source>
        <translation>تفاصيل Halcyra</translation>
    </message>
    <message>
        <source>Sun Sign Details</source>
        <translation>تفاصيل البرج الشمسي</translation>
    </message>
</context>
<context>
    <name>ReadingDocument</name>
    <message>
        <source>Halcyra reading: %1</source>
        <translation>قراءة Halcyra: %1</translation>
    </message>
</context>
<context>
    <name>ReadingExport</name>
    <message>
        <source>It could not be drawn.</source>
        <translation>تعذَّر الرسم.</translation>
    </message>
    <message>
        <source>The printer %1 could not be used.</source>
        <translation>تعذَّر استخدام الطابعة %1.</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>تعذَّرت كتابة الملف %1.</translation>
    </message>
    <message>
        <source>The reading was not printed.
%1</source>
        <translation>لم تُطبع القراءة.
%1</translation>
    </message>
    <message>
        <source>The PDF</source>
        <translation>ملف PDF</translation>
    </message>
    <message>
        <source>The picture</source>
        <translation>الصورة</translation>
    </message>
    <message>
        <source>The palette</source>
        <translation>لوحة الألوان</translation>
    </message>
    <message>
        <source>Export as PDF</source>
        <translation>تصدير بصيغة PDF</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Export as Picture</source>
        <translation>تصدير كصورة</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>صورة PNG (*.png)</translation>
    </message>
    <message>
        <source>Export Palette</source>
        <translation>تصدير لوحة الألوان</translation>
    </message>
    <message>
        <source>GIMP palette (*.gpl)</source>
        <translation>لوحة ألوان GIMP (*.gpl)</translation>
    </message>
</context>
<context>
    <name>ReadingMenus</name>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>&amp;Online Help</source>
        <translation>&amp;المساعدة عبر الإنترنت</translation>
    </message>
    <message>
        <source>&amp;Visit Us Online</source>
        <translation>&amp;زُر موقعنا</translation>
    </message>
    <message>
        <source>Check for Software &amp;Update</source>
        <translation>البحث عن &amp;تحديث للبرنامج</translation>
    </message>
    <message>
        <source>&amp;About Software</source>
        <translation>&amp;حول البرنامج</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <translation>&amp;تبرَّع</translation>
    </message>
</context>
<context>
    <name>ReferralPlaceholder</name>
    <message>
        <source>Your Name</source>
        <translation>اسمك</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <translation>عنوان بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>Your Message</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>Friend&apos;s Name</source>
        <translation>اسم صديقك</translation>
    </message>
    <message>
        <source>Friend&apos;s Email Address</source>
        <translation>عنوان البريد الإلكتروني لصديقك</translation>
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
        <translation>القراءة</translation>
    </message>
    <message>
        <source>Select the source file</source>
        <translation>اختر الملف المصدر</translation>
    </message>
</context>
<context>
    <name>Signs</name>
    <message>
        <source>Aries</source>
        <translation>الحمل</translation>
    </message>
    <message>
        <source>Fire</source>
        <translation>النار</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>المريخ</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>أحمر</translation>
    </message>
    <message>
        <source>Tuesday</source>
        <translation>الثلاثاء</translation>
    </message>
    <message>
        <source>Diamond</source>
        <translation>الألماس</translation>
    </message>
    <message>
        <source>Cardinal</source>
        <translation>رئيسي</translation>
    </message>
    <message>
        <source>Leo, Sagittarius</source>
        <translation>الأسد، القوس</translation>
    </message>
    <message>
        <source>William Wordsworth, Thomas Jefferson, Leonardo Da Vinci, Marlon Brando, Charlie Chaplin</source>
        <translation>ويليام وردزورث، توماس جيفرسون، ليوناردو دا فينشي، مارلون براندو، تشارلي تشابلن</translation>
    </message>
    <message>
        <source>You will do well showing off bold colors. Try a bright red wall or a striking modern painting.</source>
        <translation>سيناسبك إبراز الألوان الجريئة. جرِّب جدارًا أحمر زاهيًا أو لوحة حديثة لافتة للنظر.</translation>
    </message>
    <message>
        <source>Modern , Avant - Garde</source>
        <translation>حديث، طليعي</translation>
    </message>
    <message>
        <source>Orange , Yellow</source>
        <translation>برتقالي، أصفر</translation>
    </message>
    <message>
        <source>Designer posters of sportsmen and gym equipment will add glamor to your house.</source>
        <translation>ستضفي الملصقات الفنية للرياضيين وأدوات الرياضة لمسة من البريق على بيتك.</translation>
    </message>
    <message>
        <source>You will be leaders in everything. Your home will reflect your energy. You like spaces that feel bold, lively and full of bright ideas.</source>
        <translation>ستكون قائدًا في كل شيء. سيعكس بيتك طاقتك. تحب الأماكن التي تبدو جريئة ومفعمة بالحيوية ومليئة بالأفكار المشرقة.</translation>
    </message>
    <message>
        <source>You may be pioneers in your fields, always eager to be the first to try a new idea and the first to step through an unopened door. You are energetic, courageous and full of enthusiasm, and your confidence often inspires the people around you to follow your lead. You love a good challenge and rarely back away from it, treating every obstacle as a chance to prove what you can do. You are honest and direct, so people always know where they stand with you, and you expect the same in return. You think quickly, act decisively and bring a spark of energy to any project you take on. Your generous spirit means you will readily defend friends and loved ones, and your warmth and optimism make you a lively and loyal companion.</source>
        <translation>قد تكون رائدًا في مجالك، متلهفًا دائمًا لأن تكون أول من يجرِّب فكرة جديدة وأول من يعبر بابًا لم يُفتح من قبل. أنت مفعم بالطاقة وشجاع ومليء بالحماسة، وكثيرًا ما تُلهم ثقتُك بنفسك من حولك أن يسيروا على خطاك. تحب التحدي الجيد ونادرًا ما تتراجع أمامه، وترى في كل عقبة فرصة لتثبت ما تقدر عليه. أنت صادق وصريح، فيعرف الناس دائمًا موقفهم منك، وتنتظر منهم المثل. تفكر بسرعة وتتصرف بحزم، وتضفي شرارة من الطاقة على أي مشروع تتولاه. وروحك الكريمة تعني أنك ستدافع عن أصدقائك وأحبائك عن طيب خاطر، ويجعلك دفؤك وتفاؤلك رفيقًا مفعمًا بالحيوية ووفيًّا.</translation>
    </message>
    <message>
        <source>You may be arrogant and domineering. You like to have things your own way and can become impatient when others do not move as quickly as you do. You sometimes act before you think, rushing headlong into risky situations without stopping to weigh up the consequences first. Your temper can flare up suddenly, and you may say things in the heat of the moment that you later regret. You can be selfish when you are chasing a goal, forgetting the needs and feelings of the people around you. You may also lose interest in a project once the excitement has faded, leaving others to finish what you started.</source>
        <translation>قد تكون متعجرفًا ومتسلطًا. تحب أن تجري الأمور على طريقتك، وقد ينفد صبرك حين لا يتحرك الآخرون بسرعتك. تتصرف أحيانًا قبل أن تفكر، فتندفع متهورًا إلى مواقف محفوفة بالمخاطر دون أن تتوقف لتزن العواقب أولًا. قد يثور غضبك فجأة، وقد تقول في لحظة انفعال أشياء تندم عليها لاحقًا. وقد تكون أنانيًّا حين تسعى وراء هدف، فتنسى احتياجات من حولك ومشاعرهم. وقد تفقد أيضًا اهتمامك بمشروع ما إن تخبو الإثارة، تاركًا للآخرين إتمام ما بدأته.</translation>
    </message>
    <message>
        <source>Taurus</source>
        <translation>الثور</translation>
    </message>
    <message>
        <source>Earth</source>
        <translation>التراب</translation>
    </message>
    <message>
        <source>Venus</source>
        <translation>الزهرة</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>أخضر</translation>
    </message>
    <message>
        <source>Friday</source>
        <translation>الجمعة</translation>
    </message>
    <message>
        <source>Emerald</source>
        <translation>الزمرد</translation>
    </message>
    <message>
        <source>Fixed</source>
        <translation>ثابت</translation>
    </message>
    <message>
        <source>Capricorn, Virgo</source>
        <translation>الجدي، العذراء</translation>
    </message>
    <message>
        <source>William Shakespeare, Karl Marx, Sigmund Freud, Harry Truman, Satyajit Ray</source>
        <translation>ويليام شكسبير، كارل ماركس، سيغموند فرويد، هاري ترومان، ساتياجيت راي</translation>
    </message>
    <message>
        <source>You will usually unwind at home. Choose soft sofas, thick rugs and natural materials. A few healthy green plants will make it feel relaxed.</source>
        <translation>ستسترخي عادةً في البيت. اختر أرائك ناعمة وسجادًا سميكًا وموادَّ طبيعية. وستضفي بعض النباتات الخضراء النضرة على المكان جوًّا من الاسترخاء.</translation>
    </message>
    <message>
        <source>Cozy , Intimate</source>
        <translation>دافئ، حميم</translation>
    </message>
    <message>
        <source>Yellow , Green</source>
        <translation>أصفر، أخضر</translation>
    </message>
    <message>
        <source>Add something that appeals to your mood like flowers or paintings.</source>
        <translation>أضف شيئًا يلائم مزاجك مثل الزهور أو اللوحات.</translation>
    </message>
    <message>
        <source>You will be more inclined towards earthy hues. You love comfort, quality and natural fabrics above all.</source>
        <translation>ستميل أكثر إلى الألوان الترابية. تحب الراحة والجودة والأقمشة الطبيعية قبل كل شيء.</translation>
    </message>
    <message>
        <source>You are patient and enduring in nature. You work steadily towards your goals and rarely give up once you have set your heart on something. You are reliable and practical, and people around you know they can count on you in good times and bad. You have a deep love of comfort and beauty, and you appreciate fine food, soft fabrics, good music and the simple pleasures of a well-kept home. You are loyal and affectionate to your friends and family, and your calm presence has a way of settling everyone around you. You handle money sensibly and like to build lasting security for yourself and your family in the years ahead. Your quiet strength, common sense and warm heart make you a steady anchor for everyone who is lucky enough to share your life.</source>
        <translation>أنت صبور وجَلود بطبعك. تعمل بثبات نحو أهدافك ونادرًا ما تستسلم متى تعلَّق قلبك بشيء. أنت جدير بالثقة وعملي، ويعرف من حولك أن بإمكانهم الاعتماد عليك في السراء والضراء. لديك حب عميق للراحة والجمال، وتقدِّر الطعام الفاخر والأقمشة الناعمة والموسيقى الجيدة والمتع البسيطة لبيت يحظى بالعناية. أنت وفيّ وحنون مع أصدقائك وعائلتك، ولحضورك الهادئ قدرة على بث السكينة في كل من حولك. تدير المال بحكمة وتحب أن تبني أمانًا دائمًا لنفسك ولعائلتك في السنوات المقبلة. قوتك الهادئة وحسُّك السليم وقلبك الدافئ تجعلك مرساة ثابتة لكل من يحالفه الحظ بمشاركتك حياتك.</translation>
    </message>
    <message>
        <source>You are very stubborn and inflexible. Once you have made up your mind, it is almost impossible to persuade you to change it. You can be possessive about the people and things you love, and you may become jealous when you feel insecure. You often resist change simply because it is unfamiliar, even when it would clearly be good for you. You can also be too fond of comfort and luxury, and may overindulge.</source>
        <translation>أنت عنيد جدًّا ومتصلب. متى حسمت رأيك، يكاد يستحيل إقناعك بتغييره. قد تكون تملُّكيًّا تجاه الأشخاص والأشياء التي تحبها، وقد تغار حين تشعر بعدم الأمان. كثيرًا ما تقاوم التغيير لمجرد أنه غير مألوف، حتى حين يكون واضحًا أنه في مصلحتك. وقد تكون أيضًا مولعًا بالراحة والترف أكثر من اللازم، فتُفرط في الانغماس فيهما.</translation>
    </message>
    <message>
        <source>Gemini</source>
        <translation>الجوزاء</translation>
    </message>
    <message>
        <source>Air</source>
        <translation>الهواء</translation>
    </message>
    <message>
        <source>Mercury</source>
        <translation>عطارد</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>أصفر</translation>
    </message>
    <message>
        <source>Wednesday</source>
        <translation>الأربعاء</translation>
    </message>
    <message>
        <source>Agate</source>
        <translation>العقيق</translation>
    </message>
    <message>
        <source>Mutable</source>
        <translation>متحوِّل</translation>
    </message>
    <message>
        <source>Aquarius, Libra</source>
        <translation>الدلو، الميزان</translation>
    </message>
    <message>
        <source>Sir Arthur Conan-Doyle, Ian Fleming, John Fitzgerald Kennedy, Clint Eastwood, George Bush</source>
        <translation>السير آرثر كونان-دويل، إيان فليمنغ، جون فيتزجيرالد كينيدي، كلينت إيستوود، جورج بوش</translation>
    </message>
    <message>
        <source>You can try out bright electric colors. Mix playful patterns with light furniture that you can move around easily.</source>
        <translation>يمكنك أن تجرب الألوان الكهربائية الزاهية. امزج النقوش المرحة بأثاث خفيف يسهل عليك نقله من مكان إلى آخر.</translation>
    </message>
    <message>
        <source>Change , Variety</source>
        <translation>تغيير، تنوُّع</translation>
    </message>
    <message>
        <source>Blue , Green</source>
        <translation>أزرق، أخضر</translation>
    </message>
    <message>
        <source>You can keep pairs of anything.</source>
        <translation>يمكنك أن تقتني أزواجًا من أي شيء.</translation>
    </message>
    <message>
        <source>You will be on the move all the time. Your rooms should be flexible, airy and easy to change whenever needed.</source>
        <translation>ستكون في حركة دائمة. ينبغي أن تكون غرفك مرنة وجيدة التهوية وسهلة التغيير متى لزم الأمر.</translation>
    </message>
    <message>
        <source>You are very adjusting in nature and have a rare gift for fitting into almost any company or situation. You are curious, witty and quick to learn, and your mind is forever buzzing with fresh ideas and interesting questions. You are a natural communicator who can talk to anyone about anything, and your conversation is lively, clever and full of humor. You love variety and change, you adore travel, books and new faces, and you bring a youthful sense of fun and lightness wherever you go. You can juggle several tasks at once with ease and you are wonderfully resourceful when plans change at the last minute. Your charm and versatility win you friends almost everywhere, and your playful outlook keeps life interesting for everyone around you.</source>
        <translation>أنت شديد التكيف بطبعك، ولديك موهبة نادرة في الاندماج في أي صحبة أو موقف تقريبًا. أنت فضولي وسريع البديهة وسريع التعلم، وعقلك لا يكف عن الفوران بالأفكار الجديدة والأسئلة المثيرة. أنت محاور بالفطرة تستطيع أن تتحدث مع أي شخص في أي موضوع، وحديثك حيوي وذكي ومليء بروح الدعابة. تحب التنوع والتغيير، وتعشق السفر والكتب والوجوه الجديدة، وتحمل معك روحًا شابة من المرح والخفة أينما ذهبت. تستطيع أن تتولى عدة مهام في وقت واحد بسهولة، وأنت واسع الحيلة على نحو رائع حين تتغير الخطط في اللحظة الأخيرة. سحرك وتعدُّد مواهبك يكسبانك الأصدقاء في كل مكان تقريبًا، ونظرتك المرحة تُبقي الحياة ممتعة لكل من حولك.</translation>
    </message>
    <message>
        <source>You are inconsistent in your performance. You may start many projects with great enthusiasm but lose interest before they are finished. You can be restless and easily bored, always looking for the next exciting new thing to capture your attention. Your changing moods and opinions can make you seem unreliable or even two-faced to others. You sometimes talk too much and listen too little, and you may spread gossip without meaning any harm. You can be superficial, skimming the surface of things rather than going deep.</source>
        <translation>أداؤك متقلِّب. قد تبدأ مشاريع كثيرة بحماسة كبيرة ثم تفقد اهتمامك بها قبل أن تكتمل. قد تكون قلقًا سريع الملل، تبحث دائمًا عن الشيء الجديد المثير التالي الذي يستحوذ على انتباهك. قد يجعلك تقلُّب مزاجك وآرائك تبدو للآخرين غير جدير بالثقة أو حتى ذا وجهين. تتكلم أحيانًا كثيرًا وتُصغي قليلًا، وقد تنقل الشائعات دون أن تقصد أي أذى. وقد تكون سطحيًّا، تمرُّ على ظاهر الأشياء بدلًا من التعمق فيها.</translation>
    </message>
    <message>
        <source>Cancer</source>
        <translation>السرطان</translation>
    </message>
    <message>
        <source>Water</source>
        <translation>الماء</translation>
    </message>
    <message>
        <source>The Moon</source>
        <translation>القمر</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>فضي</translation>
    </message>
    <message>
        <source>Monday</source>
        <translation>الاثنين</translation>
    </message>
    <message>
        <source>Pearl</source>
        <translation>اللؤلؤ</translation>
    </message>
    <message>
        <source>Pisces, Scorpio</source>
        <translation>الحوت، العقرب</translation>
    </message>
    <message>
        <source>Julius Caesar, Helen Keller, George Orwell, Nelson Mandela, Lady Diana</source>
        <translation>يوليوس قيصر، هيلين كيلر، جورج أورويل، نيلسون مانديلا، الليدي ديانا</translation>
    </message>
    <message>
        <source>Keep lots of comfortable cushions and pillows spread across your sofas. Display family photographs and keepsakes on every shelf and table.</source>
        <translation>احتفظ بكثير من الوسائد المريحة موزعة على أرائكك. واعرض صور العائلة والتذكارات على كل رف وطاولة.</translation>
    </message>
    <message>
        <source>Warm , Caring</source>
        <translation>دافئ، حنون</translation>
    </message>
    <message>
        <source>Perwinkle , Pearl</source>
        <translation>أزرق لافندري، لؤلؤي</translation>
    </message>
    <message>
        <source>A family photo will keep you oriented with your family.</source>
        <translation>صورة للعائلة ستُبقيك قريبًا من عائلتك.</translation>
    </message>
    <message>
        <source>You ideas will be homely and imaginative. You want a cozy nest where the family feels safe.</source>
        <translation>ستكون أفكارك بيتية الطابع ومليئة بالخيال. تريد عشًّا دافئًا تشعر فيه العائلة بالأمان.</translation>
    </message>
    <message>
        <source>You are very sensitive in nature and generally feel the moods of the people around you long before they say a word. You are caring, nurturing and deeply devoted to your family, and home is the place where your heart truly lives. You have a wonderful memory and treasure the past, keeping old photographs, letters and cherished keepsakes close to you. You are intuitive, imaginative and remarkably perceptive, and you very often sense exactly what someone needs before they even ask for it. You are loyal to the people you love and will go to great lengths to protect them from harm. Your kindness makes others feel safe, and friends come to you for comfort, good advice and a warm meal. You are also tenacious, and once you decide to hold on to something you rarely let it go. Your gentle strength and generous heart make you a truly comforting presence in any home.</source>
        <translation>أنت شديد الحساسية بطبعك، وعادةً ما تشعر بمزاج من حولك قبل أن ينطقوا بكلمة بوقت طويل. أنت عطوف ومُراعٍ ومتفانٍ في حب عائلتك، والبيت هو المكان الذي يسكن فيه قلبك حقًّا. لديك ذاكرة رائعة وتعتز بالماضي، فتحتفظ بالصور القديمة والرسائل والتذكارات العزيزة قريبة منك. أنت حدسي وواسع الخيال وشديد الفطنة، وكثيرًا جدًّا ما تدرك بالضبط ما يحتاج إليه شخص ما قبل أن يطلبه. أنت وفيّ لمن تحبهم، وستبذل قصارى جهدك لحمايتهم من الأذى. لطفك يُشعر الآخرين بالأمان، ويأتيك الأصدقاء طلبًا للمواساة والنصيحة الصائبة ووجبة دافئة. وأنت أيضًا مثابر، ومتى قررت التمسك بشيء نادرًا ما تتخلى عنه. قوتك الرقيقة وقلبك الكريم يجعلان حضورك مصدر عزاء حقيقي في أي بيت.</translation>
    </message>
    <message>
        <source>You are very moody and do not stand up well to criticism, taking even gentle remarks to heart. You can be overly sensitive and easily hurt, and you may withdraw into your shell when you feel wounded. You sometimes cling to the past and find it hard to let go of old hurts, grudges and disappointments that are best left behind. Your protective nature can turn into possessiveness, and you may smother the people you love. You can be manipulative when you feel insecure, using guilt to get your way. Your worries may sometimes grow far larger than the problems behind them.</source>
        <translation>أنت متقلب المزاج جدًّا ولا تتحمل النقد جيدًا، فتأخذ حتى الملاحظات اللطيفة على محمل شخصي. قد تكون مفرط الحساسية سريع التأذي، وقد تنسحب إلى قوقعتك حين تشعر بالجرح. تتشبث أحيانًا بالماضي ويصعب عليك أن تتخلى عن جراح قديمة وضغائن وخيبات أمل من الأفضل أن تتركها خلفك. قد تتحول طبيعتك الحامية إلى رغبة في التملك، وقد تخنق من تحبهم. قد تلجأ إلى التلاعب حين تشعر بعدم الأمان، مستخدمًا الشعور بالذنب لتنال ما تريد. وقد تكبر همومك أحيانًا حتى تصبح أكبر بكثير من المشكلات التي وراءها.</translation>
    </message>
    <message>
        <source>Leo</source>
        <translation>الأسد</translation>
    </message>
    <message>
        <source>The Sun</source>
        <translation>الشمس</translation>
    </message>
    <message>
        <source>Gold</source>
        <translation>ذهبي</translation>
    </message>
    <message>
        <source>Sunday</source>
        <translation>الأحد</translation>
    </message>
    <message>
        <source>Ruby</source>
        <translation>الياقوت الأحمر</translation>
    </message>
    <message>
        <source>Aries, Sagittarius</source>
        <translation>الحمل، القوس</translation>
    </message>
    <message>
        <source>Napoleon Bonaparte, Bernard Shaw, Henry Ford, Alfred Hitchcock, Neil Armong, Madonna</source>
        <translation>نابليون بونابرت، برنارد شو، هنري فورد، ألفريد هيتشكوك، نيل أرمونغ، مادونا</translation>
    </message>
    <message>
        <source>Try out something adventurous with fancy light fittings. Add gold accents, warm colors and a grand mirror for a bold statement.</source>
        <translation>جرِّب شيئًا جريئًا مع وحدات إضاءة فاخرة. أضف لمسات ذهبية وألوانًا دافئة ومرآة فخمة لتترك انطباعًا جريئًا.</translation>
    </message>
    <message>
        <source>Creative , Regal, Imaginative</source>
        <translation>مبدع، ملكي، واسع الخيال</translation>
    </message>
    <message>
        <source>Red , Purple</source>
        <translation>أحمر، أرجواني</translation>
    </message>
    <message>
        <source>You can display a full length mirror or a family photo album.</source>
        <translation>يمكنك أن تعرض مرآة بطول كامل أو ألبوم صور عائلية.</translation>
    </message>
    <message>
        <source>You will like to have a sunny and warm home. Your rooms should feel grand and welcoming, with space to entertain your guests.</source>
        <translation>ستحب أن يكون بيتك مشمسًا ودافئًا. ينبغي أن تبدو غرفك فخمة ومرحِّبة، وفيها متسع لاستقبال ضيوفك.</translation>
    </message>
    <message>
        <source>You are leaders and have a magnetic personality. You walk into a room and people notice you, drawn to your warmth, your confidence and your natural sense of style. You are generous, big-hearted and loyal, and you truly love to share your good fortune with others.You love drama and being cast in the main role. You have a creative streak that shines in everything you do, from the way you dress to the way you entertain your guests. You are enthusiastic and optimistic, and your cheerful energy can lift the spirits of everyone around you. You are proud in the best sense, holding yourself to high standards and always striving to do things well. You are a devoted friend and a faithful partner who will always stand by the people you love through thick and thin. You enjoy luxury, color and celebration, and you know how to turn an ordinary evening into a special occasion. Your courage, dignity and kindness make you a natural role model, and people feel brighter simply for being in your company.</source>
        <translation>أنت قائد وتتمتع بشخصية جذابة. تدخل غرفة فيلاحظك الناس، منجذبين إلى دفئك وثقتك بنفسك وأناقتك الفطرية. أنت كريم وطيب القلب ووفيّ، وتحب حقًّا أن تشارك الآخرين حظك الطيب. تحب الدراما وأن تؤدي الدور الرئيسي. لديك نزعة إبداعية تتألق في كل ما تفعله، من طريقة لباسك إلى طريقة استقبالك لضيوفك. أنت متحمس ومتفائل، وطاقتك المبهجة قادرة على رفع معنويات كل من حولك. أنت فخور بأفضل معاني الكلمة، تُلزم نفسك بمعايير عالية وتسعى دائمًا لإتقان ما تفعله. أنت صديق مخلص وشريك وفيّ يقف دائمًا إلى جانب من يحبهم في الشدة والرخاء. تستمتع بالترف والألوان والاحتفالات، وتعرف كيف تحوِّل أمسية عادية إلى مناسبة خاصة. شجاعتك وكرامتك ولطفك تجعلك قدوة بالفطرة، ويشعر الناس بالإشراق لمجرد وجودهم في صحبتك.</translation>
    </message>
    <message>
        <source>You have a violent temper. When your pride is wounded you can roar, and those around you may feel the force of your anger. You love attention and may become sulky or resentful when the spotlight moves to someone else. You can be vain and arrogant, and you sometimes expect others to admire you without question. You may be bossy and domineering, insisting that things be done your way. You can also be extravagant, spending far too freely simply to impress people. Your stubborn pride may prevent you from admitting mistakes or apologizing, even when you know you are in the wrong. You sometimes find it very hard to share the credit with others.</source>
        <translation>لديك طبع حاد عنيف. حين تُجرح كبرياؤك قد تزأر، وقد يشعر من حولك بقوة غضبك. تحب لفت الانتباه، وقد تعبس أو تمتعض حين تنتقل الأضواء إلى شخص آخر. قد تكون مغرورًا ومتعجرفًا، وتنتظر أحيانًا من الآخرين أن يُعجبوا بك دون نقاش. قد تكون متسلطًا ومستبدًّا، تصر على أن تُنجز الأمور على طريقتك. وقد تكون أيضًا مسرفًا، تنفق بلا حساب لمجرد إبهار الناس. قد تمنعك كبرياؤك العنيدة من الاعتراف بأخطائك أو من الاعتذار، حتى حين تعلم أنك مخطئ. ويصعب عليك أحيانًا كثيرًا أن تتقاسم الفضل مع الآخرين.</translation>
    </message>
    <message>
        <source>Virgo</source>
        <translation>العذراء</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>أزرق</translation>
    </message>
    <message>
        <source>Sapphire</source>
        <translation>الياقوت الأزرق</translation>
    </message>
    <message>
        <source>Capricorn, Taurus</source>
        <translation>الجدي، الثور</translation>
    </message>
    <message>
        <source>Mother Teresa, Agatha Christie, Michael Jackson, Stephen King, Jimmy Connors</source>
        <translation>الأم تيريزا، أغاثا كريستي، مايكل جاكسون، ستيفن كينغ، جيمي كونورز</translation>
    </message>
    <message>
        <source>You will have a clean and neatly decorated home with everything in its place. Choose simple furniture, natural light and plenty of concealed storage.</source>
        <translation>سيكون بيتك نظيفًا ومرتبًا بعناية، وكل شيء في مكانه. اختر أثاثًا بسيطًا وضوءًا طبيعيًّا ومساحات تخزين مخفية كثيرة.</translation>
    </message>
    <message>
        <source>Nature , Earthly</source>
        <translation>طبيعة، ترابي</translation>
    </message>
    <message>
        <source>Yellow-Green, Cream</source>
        <translation>أخضر مصفر، كريمي</translation>
    </message>
    <message>
        <source>You can keep bookshelves and glass figurines that will add beauty to your place.</source>
        <translation>يمكنك أن تقتني رفوف كتب وتماثيل زجاجية صغيرة تضفي الجمال على مكانك.</translation>
    </message>
    <message>
        <source>You will pay a lot of attention to detail. Your spaces are practical, tidy and carefully planned to the inch.</source>
        <translation>ستولي التفاصيل اهتمامًا كبيرًا. أماكنك عملية ومرتبة ومخططة بعناية حتى آخر شبر.</translation>
    </message>
    <message>
        <source>You are very modest by nature. You prefer to let your work speak for itself rather than seek praise or attention. You are practical, hardworking and wonderfully organized, with a keen eye for detail that others often miss. You are analytical and clear-thinking, and you enjoy solving puzzles in a careful and methodical way. You are always ready to lend a helping hand, and your thoughtful service makes a real difference to the people around you. Your reliability and honesty make you someone everyone can trust.</source>
        <translation>أنت متواضع جدًّا بطبعك. تفضِّل أن يتحدث عملك عن نفسه بدلًا من أن تسعى إلى المديح أو لفت الانتباه. أنت عملي ومجتهد ومنظَّم على نحو رائع، ولديك عين ثاقبة للتفاصيل التي كثيرًا ما تفوت الآخرين. أنت تحليلي وصافي الذهن، وتستمتع بحل الألغاز بطريقة متأنية ومنهجية. أنت مستعد دائمًا لمد يد العون، وخدمتك المدروسة تُحدث فرقًا حقيقيًّا في حياة من حولك. موثوقيتك وصدقك يجعلانك شخصًا يثق به الجميع.</translation>
    </message>
    <message>
        <source>Your need for neatness may make them fussy and hard to please. You can be overly critical of yourself and others, picking out every small flaw you see. You tend to worry too much about details and may become anxious or nervous under pressure. You can also be a perfectionist who finds it hard to relax until every last job is done.</source>
        <translation>قد تجعلك حاجتك إلى الترتيب كثير التدقيق وصعب الإرضاء. قد تكون شديد الانتقاد لنفسك وللآخرين، تلتقط كل عيب صغير تراه. تميل إلى القلق المفرط بشأن التفاصيل، وقد تصبح متوترًا أو عصبيًّا تحت الضغط. وقد تكون أيضًا ساعيًا إلى الكمال يصعب عليه الاسترخاء حتى تُنجَز آخر مهمة.</translation>
    </message>
    <message>
        <source>Libra</source>
        <translation>الميزان</translation>
    </message>
    <message>
        <source>Opal</source>
        <translation>الأوبال</translation>
    </message>
    <message>
        <source>Aquarius, Gemini</source>
        <translation>الدلو، الجوزاء</translation>
    </message>
    <message>
        <source>Oscar Wilde, Mohandas Gandhi, Luciano Pavarotti, Julie Andrews, T. S. Elliot</source>
        <translation>أوسكار وايلد، موهانداس غاندي، لوتشيانو بافاروتي، جولي أندروز، ت. س. إليوت</translation>
    </message>
    <message>
        <source>You will prefer everything to be matching from the curtains to the cushions. Choose soft pastel shades and fine art.</source>
        <translation>ستفضِّل أن يكون كل شيء متناسقًا، من الستائر إلى الوسائد. اختر درجات الباستيل الهادئة والفنون الراقية.</translation>
    </message>
    <message>
        <source>Gracious , Beauty, Peaceful, Harmony</source>
        <translation>رشيق، جمال، هادئ، انسجام</translation>
    </message>
    <message>
        <source>An indoor plant in a classic container will add charm to your place.</source>
        <translation>ستضفي نبتة داخلية في إناء كلاسيكي سحرًا على مكانك.</translation>
    </message>
    <message>
        <source>You will have everything balanced in your designing. Symmetry, harmony and graceful lines matter to you in every single room.</source>
        <translation>ستحرص على التوازن في كل ما تصممه. يهمك التناظر والانسجام والخطوط الرشيقة في كل غرفة.</translation>
    </message>
    <message>
        <source>You are highly diplomatic individuals. You have a natural talent for seeing both sides of a story and bringing people together in harmony. You are charming, kind and sociable, and you make everyone feel welcome and at ease in your company. You have a strong sense of fairness and justice, and you will always try to find a solution that suits everyone. You love beauty in all its forms, from art and music to elegant clothes and a well-arranged room. You are romantic and affectionate, and you value close partnerships, lasting friendships and the simple joy of sharing life with someone special. Your refined taste, gentle manner and easygoing nature make you a delightful companion and a peacemaker wherever you go.</source>
        <translation>أنت دبلوماسي إلى أبعد حد. لديك موهبة فطرية في رؤية وجهَي كل قصة وفي جمع الناس في انسجام. أنت ساحر ولطيف واجتماعي، وتجعل الجميع يشعرون بالترحيب والارتياح في صحبتك. لديك حس قوي بالإنصاف والعدل، وتحاول دائمًا أن تجد حلًّا يرضي الجميع. تحب الجمال بكل أشكاله، من الفن والموسيقى إلى الملابس الأنيقة والغرفة حسنة الترتيب. أنت رومانسي وحنون، وتقدِّر الشراكات الوثيقة والصداقات الدائمة والبهجة البسيطة لمشاركة الحياة مع شخص مميز. ذوقك الرفيع وأسلوبك اللطيف وطبعك السهل تجعلك رفيقًا ممتعًا وصانع سلام أينما ذهبت.</translation>
    </message>
    <message>
        <source>You cannot take make decisions for themselves. You weigh every option so carefully that you may end up doing nothing at all. You dislike conflict and may agree with others just to keep the peace. You can be vain and overly concerned with appearances, and you may judge others by how they look. You may also depend too much on others for approval, advice and support.</source>
        <translation>لا تستطيع أن تتخذ القرارات بنفسك. تزن كل خيار بعناية شديدة حتى إنك قد لا تفعل شيئًا في النهاية. تكره النزاع، وقد توافق الآخرين لمجرد الحفاظ على السلام. قد تكون مغرورًا ومهتمًّا بالمظاهر أكثر من اللازم، وقد تحكم على الآخرين من مظهرهم. وقد تعتمد أيضًا على الآخرين أكثر من اللازم في نيل الاستحسان والنصيحة والدعم.</translation>
    </message>
    <message>
        <source>Scorpio</source>
        <translation>العقرب</translation>
    </message>
    <message>
        <source>Pluto and Mars</source>
        <translation>بلوتو والمريخ</translation>
    </message>
    <message>
        <source>Burgundy and Black</source>
        <translation>عنابي وأسود</translation>
    </message>
    <message>
        <source>Topaz</source>
        <translation>التوباز</translation>
    </message>
    <message>
        <source>Cancer, Pisces</source>
        <translation>السرطان، الحوت</translation>
    </message>
    <message>
        <source>John Keats, Robert Louis Stevenson, Pablo Picasso, Bill Gates, Julia Roberts</source>
        <translation>جون كيتس، روبرت لويس ستيفنسون، بابلو بيكاسو، بيل غيتس، جوليا روبرتس</translation>
    </message>
    <message>
        <source>You can go in for exotic accessories of deep red and black. Add dim lighting and rich velvet fabric for a hint of mystery.</source>
        <translation>يمكنك أن تختار إكسسوارات غريبة بالأحمر الداكن والأسود. أضف إضاءة خافتة وقماشًا مخمليًّا فاخرًا لمسحة من الغموض.</translation>
    </message>
    <message>
        <source>Mystery , Intense</source>
        <translation>غموض، حِدّة</translation>
    </message>
    <message>
        <source>Burgundy</source>
        <translation>عنابي</translation>
    </message>
    <message>
        <source>Black , White</source>
        <translation>أسود، أبيض</translation>
    </message>
    <message>
        <source>You can keep a trunk or something similar.</source>
        <translation>يمكنك أن تقتني صندوقًا كبيرًا أو شيئًا مشابهًا.</translation>
    </message>
    <message>
        <source>Your design will be passionate and bold. You love drama, depth and a hint of the unknown.</source>
        <translation>سيكون تصميمك شغوفًا وجريئًا. تحب الدراما والعمق ومسحة من المجهول.</translation>
    </message>
    <message>
        <source>You are intense and ong willed people who put your whole heart into everything you do. You are determined and resourceful, and once you set a goal nothing will stand in your way. You have a sharp mind and a keen intuition that lets you see through appearances to the truth beneath. You are fiercely loyal to those you love, and your friendships run deep and last for a lifetime. You are brave in the face of difficulty and have a remarkable ability to rise again after every setback. You keep a sense of mystery about you that others find fascinating, and you can always be relied on to keep any secret. Your passion, focus and inner strength make you a powerful ally and an unforgettable friend.</source>
        <translation>أنت شخص عميق المشاعر قوي الإرادة، تضع قلبك كله في كل ما تفعله. أنت حازم وواسع الحيلة، ومتى وضعت هدفًا فلن يقف شيء في طريقك. لديك عقل حاد وحدس ثاقب يتيح لك أن ترى ما وراء المظاهر وصولًا إلى الحقيقة الكامنة تحتها. أنت شديد الوفاء لمن تحبهم، وصداقاتك عميقة تدوم مدى الحياة. أنت شجاع في وجه الصعاب ولديك قدرة لافتة على النهوض من جديد بعد كل نكسة. تحيط نفسك بهالة من الغموض يجدها الآخرون آسرة، ويمكن الاعتماد عليك دائمًا في كتمان أي سر. شغفك وتركيزك وقوتك الداخلية تجعلك حليفًا قويًّا وصديقًا لا يُنسى.</translation>
    </message>
    <message>
        <source>Your bluntness may hurt a lot of people. You can be jealous and possessive, and you find it very hard to forgive anyone who betrays your trust. You tend to be secretive and suspicious, keeping your feelings hidden even from those close to you. When you feel wronged you may become vengeful and hold a grudge for many years. Your need for control can make you manipulative at times, especially when you feel threatened. You may also be obsessive, pursuing your goals with an intensity that wears others out.</source>
        <translation>قد تجرح صراحتك الفظة كثيرًا من الناس. قد تكون غيورًا وتملُّكيًّا، ويصعب عليك كثيرًا أن تسامح أي شخص يخون ثقتك. تميل إلى الكتمان والارتياب، فتُخفي مشاعرك حتى عن المقربين منك. حين تشعر بأنك ظُلمت قد تصبح ميالًا إلى الانتقام وتحمل ضغينة لسنوات طويلة. قد تجعلك حاجتك إلى السيطرة متلاعبًا أحيانًا، خاصة حين تشعر بالتهديد. وقد تكون أيضًا مهووسًا، تلاحق أهدافك بحدة تُنهك الآخرين.</translation>
    </message>
    <message>
        <source>Sagittarius</source>
        <translation>القوس</translation>
    </message>
    <message>
        <source>Jupiter</source>
        <translation>المشتري</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>أرجواني</translation>
    </message>
    <message>
        <source>Thursday</source>
        <translation>الخميس</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>الفيروز</translation>
    </message>
    <message>
        <source>Aries, Leo</source>
        <translation>الحمل، الأسد</translation>
    </message>
    <message>
        <source>Noadamus, Ludwig von Beethoven, Jane Austen, Mark Twain, Winston Churchill, Walt Disney, Frank Sinatra</source>
        <translation>نوآداموس، لودفيغ فون بيتهوفن، جين أوستن، مارك توين، ونستون تشرشل، والت ديزني، فرانك سيناترا</translation>
    </message>
    <message>
        <source>Design a place with wonderful pieces of decoration. Fill your shelves with colorful souvenirs and books gathered on all your travels.</source>
        <translation>صمِّم مكانًا بقطع زينة رائعة. املأ رفوفك بتذكارات ملونة وكتب جمعتها في كل أسفارك.</translation>
    </message>
    <message>
        <source>Ethnic , Multicultural</source>
        <translation>تراثي، متعدد الثقافات</translation>
    </message>
    <message>
        <source>You can keep a globe or a game.</source>
        <translation>يمكنك أن تقتني كرة أرضية أو لعبة.</translation>
    </message>
    <message>
        <source>Your place will be bright and cheery which makes guests feel welcome. Your design is open, relaxed and full of tales from the faraway places you have explored.</source>
        <translation>سيكون مكانك مشرقًا ومبهجًا يُشعر الضيوف بالترحيب. تصميمك منفتح ومريح ومليء بحكايات الأماكن البعيدة التي استكشفتها.</translation>
    </message>
    <message>
        <source>You are a happy go lucky lot who greet every new day as an adventure waiting to happen. You are optimistic, cheerful and full of good humor, and your laughter is wonderfully infectious. You love freedom and travel, and you are never happier than when you are exploring new places, new cultures and new ideas. You are honest and open-minded, and you enjoy long conversations about life, philosophy and the meaning of things. You are generous with your time and your friendship, and you are always ready to lend a hand or share a laugh. You have a natural curiosity that keeps you reading, learning and asking questions throughout your life. You are easygoing and tolerant, and you accept people as they are without judging them. Your enthusiasm is a gift to everyone around you, and your bright and hopeful spirit can turn even a dull afternoon into something to remember.</source>
        <translation>أنت من أولئك المرحين الخالين من الهموم الذين يستقبلون كل يوم جديد كأنه مغامرة تنتظر أن تبدأ. أنت متفائل ومبتهج وتتمتع بروح دعابة عالية، وضحكتك معدية على نحو رائع. تحب الحرية والسفر، ولا تكون أسعد مما تكون وأنت تستكشف أماكن جديدة وثقافات جديدة وأفكارًا جديدة. أنت صادق ومنفتح الذهن، وتستمتع بالأحاديث الطويلة عن الحياة والفلسفة ومعاني الأشياء. أنت كريم بوقتك وصداقتك، ومستعد دائمًا لمد يد العون أو مشاركة ضحكة. لديك فضول فطري يُبقيك تقرأ وتتعلم وتطرح الأسئلة طوال حياتك. أنت سهل الطبع متسامح، وتتقبل الناس كما هم دون أن تحكم عليهم. حماستك هبة لكل من حولك، وروحك المشرقة المتفائلة قادرة على أن تحوِّل حتى عصرًا رتيبًا إلى شيء يستحق أن يُذكر.</translation>
    </message>
    <message>
        <source>You may be too outspoken for your own good, saying exactly what you think without considering how others will feel. You can be restless and impatient, and you hate being tied down by rules or routines. You sometimes make promises you cannot keep because you agree to everything in the excitement of the moment. You may also be careless with money, details and practical matters.</source>
        <translation>قد تكون صريحًا أكثر مما ينبغي لمصلحتك، فتقول ما تفكر فيه بالضبط دون أن تراعي ما سيشعر به الآخرون. قد تكون قلقًا نافد الصبر، وتكره أن تُقيَّد بالقواعد أو الروتين. تقطع أحيانًا وعودًا لا تستطيع الوفاء بها لأنك توافق على كل شيء في حماسة اللحظة. وقد تكون أيضًا مهملًا في شؤون المال والتفاصيل والأمور العملية.</translation>
    </message>
    <message>
        <source>Capricorn</source>
        <translation>الجدي</translation>
    </message>
    <message>
        <source>Saturn</source>
        <translation>زحل</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>بني</translation>
    </message>
    <message>
        <source>Saturday</source>
        <translation>السبت</translation>
    </message>
    <message>
        <source>Garnet</source>
        <translation>الغارنت</translation>
    </message>
    <message>
        <source>Taurus, Virgo</source>
        <translation>الثور، العذراء</translation>
    </message>
    <message>
        <source>Sir Isaac Newton, Rudyard Kipling, Joseph Stalin, Martin Luther King, Elvis Presley, Mohammed Ali, Tiger Woods</source>
        <translation>السير إسحاق نيوتن، روديارد كيبلينغ، جوزيف ستالين، مارتن لوثر كينغ، إلفيس بريسلي، محمد علي، تايغر وودز</translation>
    </message>
    <message>
        <source>You can display family heirlooms in positions that catch the eye. Choose classic wooden furniture that is solid and built to last for ages.</source>
        <translation>يمكنك أن تعرض مقتنيات العائلة الموروثة في أماكن تلفت النظر. اختر أثاثًا خشبيًّا كلاسيكيًّا متينًا مصنوعًا ليدوم دهرًا.</translation>
    </message>
    <message>
        <source>Classic , Elegance</source>
        <translation>كلاسيكي، أناقة</translation>
    </message>
    <message>
        <source>Forest Green</source>
        <translation>أخضر غابي</translation>
    </message>
    <message>
        <source>A trophy or family heirloom.</source>
        <translation>كأس تذكارية أو قطعة عائلية موروثة.</translation>
    </message>
    <message>
        <source>You will pay a lot of attention to quality and tradition. Your design is timeless and elegant, made of things that last.</source>
        <translation>ستولي الجودة والتقاليد اهتمامًا كبيرًا. تصميمك خالد وأنيق، مصنوع من أشياء تدوم.</translation>
    </message>
    <message>
        <source>You are people with a traditional frame of mind who value history, family and the lessons of experience. You are ambitious, disciplined and hard-working, and you are prepared to climb slowly but steadily towards the top. You are responsible and dependable, and others trust you to keep your promises and finish what you start. You are practical and patient, with a realistic view of the world and a talent for careful planning. You have a dry and clever sense of humor that often surprises the people who come to know you. You are loyal to your family and friends and will work tirelessly to provide for them and keep them safe and secure. Your quiet determination and sound judgment make you a respected figure at home and at work.</source>
        <translation>أنت من أصحاب العقلية التقليدية الذين يقدِّرون التاريخ والعائلة ودروس التجربة. أنت طموح ومنضبط ومجتهد، ومستعد لأن تصعد ببطء ولكن بثبات نحو القمة. أنت مسؤول ويُعتمد عليك، ويثق بك الآخرون في أن تفي بوعودك وتُتم ما تبدؤه. أنت عملي وصبور، ولديك نظرة واقعية إلى العالم وموهبة في التخطيط الدقيق. لديك حس فكاهة جاف وذكي كثيرًا ما يفاجئ من يتعرفون إليك. أنت وفيّ لعائلتك وأصدقائك، وستعمل بلا كلل لتعيلهم وتُبقيهم آمنين مطمئنين. عزيمتك الهادئة وحكمك السديد يجعلانك شخصًا يحظى بالاحترام في البيت والعمل.</translation>
    </message>
    <message>
        <source>You are very rigid in nature and not very open to new ideas or different ways of doing things. You can be pessimistic, expecting the worst and worrying about everything that might go wrong, which may stop you from enjoying the good things you have worked for. Your ambition may make you cold or calculating, and you sometimes put work before the people you love. You can be stubborn and set in your ways, and you find it hard to admit you are wrong. You may also be too reserved to show your feelings, which can lead others to think you do not care.</source>
        <translation>أنت متصلب جدًّا بطبعك، ولست منفتحًا كثيرًا على الأفكار الجديدة أو على طرق مختلفة لإنجاز الأمور. قد تكون متشائمًا، تتوقع الأسوأ وتقلق من كل ما قد يسوء، وهذا قد يمنعك من الاستمتاع بالأشياء الجميلة التي عملت من أجلها. قد يجعلك طموحك باردًا أو حسَّابًا، وتُقدِّم أحيانًا العمل على من تحبهم. قد تكون عنيدًا متمسكًا بعاداتك، ويصعب عليك أن تعترف بخطئك. وقد تكون أيضًا متحفظًا أكثر من أن تُظهر مشاعرك، مما قد يجعل الآخرين يظنون أنك لا تبالي.</translation>
    </message>
    <message>
        <source>Aquarius</source>
        <translation>الدلو</translation>
    </message>
    <message>
        <source>Uranus and Saturn</source>
        <translation>أورانوس وزحل</translation>
    </message>
    <message>
        <source>Violet</source>
        <translation>بنفسجي</translation>
    </message>
    <message>
        <source>Amethyst</source>
        <translation>الجمشت</translation>
    </message>
    <message>
        <source>Wolfgang Amadeus Mozart, Lord Byron, Charles Darwin, Abraham Lincoln, Charles Dickens</source>
        <translation>فولفغانغ أماديوس موتسارت، اللورد بايرون، تشارلز داروين، أبراهام لينكولن، تشارلز ديكنز</translation>
    </message>
    <message>
        <source>You will be more interested in technology and clever gadgets than in ornaments. Choose sleek modern furniture, unusual shapes and lots of space.</source>
        <translation>ستهتم بالتقنية والأدوات الذكية أكثر من اهتمامك بالزخارف. اختر أثاثًا عصريًّا أنيقًا وأشكالًا غير مألوفة ومساحة واسعة.</translation>
    </message>
    <message>
        <source>Eccentric , Unique</source>
        <translation>غريب الأطوار، فريد</translation>
    </message>
    <message>
        <source>Silver , Gold</source>
        <translation>فضي، ذهبي</translation>
    </message>
    <message>
        <source>A high definition TV or laptop will be your idea of decoration.</source>
        <translation>سيكون تلفاز عالي الدقة أو حاسوب محمول هو مفهومك للزينة.</translation>
    </message>
    <message>
        <source>You will have original elements and art in your home. Your design is unique, daring and always ahead of its time.</source>
        <translation>سيكون في بيتك عناصر وأعمال فنية مبتكرة. تصميمك فريد وجريء ويسبق عصره دائمًا.</translation>
    </message>
    <message>
        <source>You are magnetic in nature and people get drawn to your original mind and your friendly, open manner. You are independent and inventive, always looking for new ways to see the world and new ways of doing things. You are a humanitarian at heart who cares deeply about fairness and the well-being of others. You are intelligent and forward-thinking, and your ideas are often years ahead of their time. You enjoy good company and lively debate, and you treat everyone as an equal whatever their background. You are tolerant, open-minded and refreshingly honest, and never afraid to stand apart from the crowd. Your unique outlook, your loyalty to your friends and your belief in a better future make you an inspiring and unforgettable presence in any group.</source>
        <translation>أنت جذاب بطبعك، وينجذب الناس إلى عقلك المبتكر وأسلوبك الودود المنفتح. أنت مستقل ومبدع، تبحث دائمًا عن طرق جديدة لرؤية العالم وطرق جديدة لإنجاز الأمور. أنت إنساني في أعماقك، تهتم كثيرًا بالعدل وبخير الآخرين. أنت ذكي وبعيد النظر، وكثيرًا ما تسبق أفكارك عصرها بسنوات. تستمتع بالصحبة الطيبة والنقاش الحيوي، وتعامل الجميع على قدم المساواة مهما كانت خلفياتهم. أنت متسامح ومنفتح الذهن وصادق صدقًا منعشًا، ولا تخشى أبدًا أن تقف بعيدًا عن الجموع. نظرتك الفريدة ووفاؤك لأصدقائك وإيمانك بمستقبل أفضل تجعلك حضورًا مُلهمًا لا يُنسى في أي جماعة.</translation>
    </message>
    <message>
        <source>You do not make friends very easily inspite of your friendly manner, because you keep people at a safe distance. You can be detached and aloof, and you may seem cool or unemotional even to those closest to you. You are fiercely independent and dislike being told what to do, which can make you rebellious or contrary. You can be stubborn about your opinions and unwilling to listen to other points of view. You sometimes act unpredictably, changing plans without warning and leaving friends and family unsure of what you will do next or where they stand with you. You may care more about humanity as a whole than you do about the individuals in your life.</source>
        <translation>لا تكوِّن صداقات بسهولة كبيرة رغم أسلوبك الودود، لأنك تُبقي الناس على مسافة آمنة. قد تكون منعزلًا ومتحفظًا، وقد تبدو باردًا أو غير عاطفي حتى لأقرب الناس إليك. أنت شديد الاستقلال وتكره أن يُملى عليك ما تفعله، وهذا قد يجعلك متمردًا أو مخالفًا. قد تكون عنيدًا في آرائك وغير مستعد للإصغاء إلى وجهات النظر الأخرى. تتصرف أحيانًا على نحو لا يمكن توقعه، فتغيِّر خططك دون سابق إنذار وتترك أصدقاءك وعائلتك غير متأكدين مما ستفعله بعد ذلك أو من موقفهم منك. وقد تهتم بالإنسانية ككل أكثر مما تهتم بالأفراد في حياتك.</translation>
    </message>
    <message>
        <source>Pisces</source>
        <translation>الحوت</translation>
    </message>
    <message>
        <source>Neptune and Jupiter</source>
        <translation>نبتون والمشتري</translation>
    </message>
    <message>
        <source>Sea green</source>
        <translation>أخضر بحري</translation>
    </message>
    <message>
        <source>Aquamarine</source>
        <translation>الأكوامارين</translation>
    </message>
    <message>
        <source>Albert Einstein, Nicolaus Copernicus, George Washington, Alexander Graham Bell, Jerry Lewis</source>
        <translation>ألبرت أينشتاين، نيكولاس كوبرنيكوس، جورج واشنطن، ألكسندر غراهام بيل، جيري لويس</translation>
    </message>
    <message>
        <source>You will be interested in sea colored stuff such as blues and greens. Add soft fabrics, flowing curtains and a small water feature.</source>
        <translation>ستهتم بالأشياء ذات ألوان البحر مثل درجات الأزرق والأخضر. أضف أقمشة ناعمة وستائر منسدلة ونافورة ماء صغيرة.</translation>
    </message>
    <message>
        <source>Mix and Match, New Look</source>
        <translation>مزج وتنسيق، مظهر جديد</translation>
    </message>
    <message>
        <source>Sea Green</source>
        <translation>أخضر بحري</translation>
    </message>
    <message>
        <source>Green-Blue</source>
        <translation>أخضر مزرق</translation>
    </message>
    <message>
        <source>Decorative masks will be a hit with you.</source>
        <translation>ستنال الأقنعة المزخرفة إعجابك.</translation>
    </message>
    <message>
        <source>You will find it difficult to decide on one style, since so many ideas appeal to you. Your design will be dreamy, soft and gently romantic.</source>
        <translation>سيصعب عليك أن تستقر على أسلوب واحد، لأن أفكارًا كثيرة تستهويك. سيكون تصميمك حالمًا وناعمًا ورومانسيًّا برقة.</translation>
    </message>
    <message>
        <source>You are very adjusting, friendly and good- natured, and you get along easily with all kinds of people. You are compassionate and very kind, and you feel the joys and sorrows of others as if they were your own. You are deeply imaginative, with a rich inner world full of dreams, music and poetry. You are intuitive and artistic, and you often express your deepest feelings through painting, dance, writing or other creative work that touches the heart. You are gentle and generous, always ready to help anyone in need without asking for anything in return. Your sensitivity, warmth and quiet understanding make you a soothing friend and a true source of comfort to those around you.</source>
        <translation>أنت شديد التكيف وودود وطيب الطبع، وتنسجم بسهولة مع شتى أنواع الناس. أنت رحيم ولطيف جدًّا، وتشعر بأفراح الآخرين وأحزانهم كأنها أفراحك وأحزانك. أنت واسع الخيال إلى حد بعيد، ولديك عالم داخلي غني مليء بالأحلام والموسيقى والشعر. أنت حدسي وفنان، وكثيرًا ما تعبِّر عن أعمق مشاعرك بالرسم أو الرقص أو الكتابة أو غيرها من الأعمال الإبداعية التي تلامس القلب. أنت رقيق وكريم، ومستعد دائمًا لمساعدة أي محتاج دون أن تطلب شيئًا في المقابل. حساسيتك ودفؤك وتفهُّمك الهادئ تجعلك صديقًا يبعث على السكينة ومصدر عزاء حقيقيًّا لمن حولك.</translation>
    </message>
    <message>
        <source>You want people to sympathize with your personal troubles, and you may play the victim to gain attention. You can be indecisive and easily led, and you may drift without a clear sense of direction. You sometimes escape into daydreams instead of facing reality, and you may put off hard decisions hoping that problems will simply solve themselves. You can also be oversensitive and too easily hurt by careless words.</source>
        <translation>تريد من الناس أن يتعاطفوا مع متاعبك الشخصية، وقد تؤدي دور الضحية لتلفت الانتباه. قد تكون مترددًا سهل الانقياد، وقد تنجرف بلا إحساس واضح بالاتجاه. تهرب أحيانًا إلى أحلام اليقظة بدلًا من مواجهة الواقع، وقد تؤجل القرارات الصعبة آملًا أن تحل المشكلات نفسها بنفسها. وقد تكون أيضًا مفرط الحساسية تجرحك الكلمات الطائشة بسهولة بالغة.</translation>
    </message>
</context>
<context>
    <name>UpdateReminder</name>
    <message>
        <source>There maybe an update to this software available<byte value="xd"/>Do you want to check for an update?</source>
        <translation>ربما يتوفر تحديث لهذا البرنامج.<byte value="xd"/>هل تريد البحث عن تحديث؟</translation>
    </message>
</context>
<context>
    <name>WholeFile</name>
    <message>
        <source>%1 was not saved to %2.
%3</source>
        <translation>لم يُحفظ %1 في %2.
%3</translation>
    </message>
    <message>
        <source>The name cannot be used: it is not in UTF-8.</source>
        <translation>لا يمكن استخدام الاسم: فهو ليس بترميز UTF-8.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>المجلد %1 غير موجود.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>Halcyra v%1</source>
        <translation>Halcyra الإصدار %1</translation>
    </message>
    <message>
        <source>So are you having a problem deciding on a look for your home? Let Halcyra guide you to the interior design style that suits your zodiac sign. Find out the colours, the keywords and the other attributes that suit you.</source>
        <translation>هل تحتار في اختيار مظهر لبيتك؟ دع Halcyra يرشدك إلى أسلوب التصميم الداخلي الذي يناسب برجك. اكتشف الألوان والكلمات المفتاحية والسمات الأخرى التي تناسبك.</translation>
    </message>
    <message>
        <source>Visit us at %1</source>
        <translation>زُرنا على %1</translation>
    </message>
    <message>
        <source>Home Business Opportunity. Start your own Internet business by offering this software under your own brand. It is easy, and it pays.</source>
        <translation>فرصة عمل من المنزل. ابدأ عملك الخاص على الإنترنت بتقديم هذا البرنامج تحت علامتك التجارية. الأمر سهل ومُربح.</translation>
    </message>
    <message>
        <source>Click here for more details</source>
        <translation>انقر هنا لمزيد من التفاصيل</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
<context>
    <name>frmExitScreen</name>
    <message>
        <source>Email Address Cannot Contain Space</source>
        <translation>لا يمكن أن يحتوي عنوان البريد الإلكتروني على مسافة</translation>
    </message>
    <message>
        <source>Program Icon</source>
        <translation>أيقونة البرنامج</translation>
    </message>
    <message>
        <source>Halcyra v%1</source>
        <translation>Halcyra الإصدار %1</translation>
    </message>
    <message>
        <source>Visit Us Now At %1</source>
        <translation>زُرنا الآن على %1</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Refer A Friend</source>
        <translation>ادعُ صديقًا</translation>
    </message>
    <message>
        <source>Refer A Friend &amp;Now</source>
        <translation>ادعُ صديقًا &amp;الآن</translation>
    </message>
    <message>
        <source>Download More Free Programs</source>
        <translation>نزِّل مزيدًا من البرامج المجانية</translation>
    </message>
    <message>
        <source>Orvane makes free programs on a wide range of subjects: astrology, numerology, tarot, feng shui, interior design, dream meanings, love and compatibility, names and birthdays, and many more besides. Each one is small, quick to download and simple to use. There is nothing to learn and nothing to set up: type in a name or a date, press a button and read what it has to tell you. Every program is free to keep and no registration is needed. If you have enjoyed Halcyra, tell your family and friends about our programs and share them with everyone you know. The more people use them, the more new programs we can make.</source>
        <translation>تصنع Orvane برامج مجانية في مجالات كثيرة: علم التنجيم، وعلم الأعداد، والتاروت، والفنغ شوي، والتصميم الداخلي، وتفسير الأحلام، والحب والتوافق، والأسماء وأعياد الميلاد، وغيرها كثير. كل برنامج منها صغير وسريع التنزيل وسهل الاستخدام. لا شيء تحتاج إلى تعلُّمه ولا شيء تحتاج إلى إعداده: اكتب اسمًا أو تاريخًا، واضغط زرًّا، واقرأ ما يخبرك به. كل برنامج مجاني لك أن تحتفظ به، ولا حاجة إلى أي تسجيل. إن استمتعت بـ Halcyra، فحدِّث عائلتك وأصدقاءك عن برامجنا وشاركها مع كل من تعرفهم. فكلما زاد عدد مستخدميها، زاد عدد البرامج الجديدة التي نستطيع صنعها.</translation>
    </message>
    <message>
        <source>Click Here To See All Our Programs</source>
        <translation>انقر هنا لترى كل برامجنا</translation>
    </message>
</context>
<context>
    <name>frmHalcyraResult</name>
    <message>
        <source>YOUR SUN SIGN</source>
        <translation>برجك الشمسي</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>غير متوفر</translation>
    </message>
    <message>
        <source>No reading has been written to this page.</source>
        <translation>لم تُكتب أي قراءة في هذه الصفحة بعد.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;رجوع</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Export as P&amp;DF...</source>
        <translation>تصدير بصيغة &amp;PDF...</translation>
    </message>
    <message>
        <source>Export as Pic&amp;ture...</source>
        <translation>تصدير ك&amp;صورة...</translation>
    </message>
    <message>
        <source>Export P&amp;alette...</source>
        <translation>تصدير &amp;لوحة الألوان...</translation>
    </message>
    <message>
        <source>&amp;Copy Reading</source>
        <translation>&amp;نسخ القراءة</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Talk about your reading with others on the Orvane Forum at %1</source>
        <translation>ناقش قراءتك مع الآخرين في منتدى Orvane على %1</translation>
    </message>
    <message>
        <source>Reading Pages</source>
        <translation>صفحات القراءة</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Ruling Planet</source>
        <translation>الكوكب الحاكم</translation>
    </message>
    <message>
        <source>Sun Sign Picture</source>
        <translation>صورة البرج الشمسي</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Join the discussions on the Orvane Forum</source>
        <translation>شارك في نقاشات منتدى Orvane</translation>
    </message>
    <message>
        <source>Visit us now at %1</source>
        <translation>زُرنا الآن على %1</translation>
    </message>
    <message>
        <source>Halcyra tells you more about the interior design styles that suit people of each zodiac sign: their design style and signature, their favourite colours and the other design attributes that make a home feel like their own.</source>
        <translation>يخبرك Halcyra بالمزيد عن أساليب التصميم الداخلي التي تناسب أصحاب كل برج: أسلوبهم وبصمتهم في التصميم، وألوانهم المفضلة، وسائر سمات التصميم التي تجعل البيت يبدو بيتهم حقًّا.</translation>
    </message>
    <message>
        <source>&amp;Open Previously Saved Reading</source>
        <translation>&amp;فتح قراءة محفوظة سابقًا</translation>
    </message>
    <message>
        <source>Personal Details</source>
        <translation>البيانات الشخصية</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <comment>label before the three date lists</comment>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>Birth Day</source>
        <translation>يوم الميلاد</translation>
    </message>
    <message>
        <source>Birth Month</source>
        <translation>شهر الميلاد</translation>
    </message>
    <message>
        <source>Birth Year</source>
        <translation>سنة الميلاد</translation>
    </message>
    <message>
        <source>&amp;Get My Halcyra Reading</source>
        <translation>&amp;اعرض قراءتي من Halcyra</translation>
    </message>
</context>
<context>
    <name>modTellAFriend</name>
    <message>
        <source>Please Enter Distinct Email Addresses</source>
        <translation>يُرجى إدخال عنوانين مختلفين للبريد الإلكتروني</translation>
    </message>
    <message>
        <source>Please Enter Proper Email Address</source>
        <translation>يُرجى إدخال عنوان بريد إلكتروني صحيح</translation>
    </message>
    <message>
        <source>Please Enter Your Name</source>
        <translation>يُرجى إدخال اسمك</translation>
    </message>
    <message>
        <source>Please Enter Your Message</source>
        <translation>يُرجى إدخال رسالتك</translation>
    </message>
    <message>
        <source>Please Enter Your Friend&apos;s Name</source>
        <translation>يُرجى إدخال اسم صديقك</translation>
    </message>
</context>
</TS>
