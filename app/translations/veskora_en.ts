<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>FavouritesWindow</name>
    <message>
        <source>表格 (*.csv)</source>
        <translation>Spreadsheet (*.csv)</translation>
    </message>
    <message>
        <source>闪卡程序导入用 (*.tsv)</source>
        <translation>For flash-card import (*.tsv)</translation>
    </message>
    <message>
        <source>只有字，一行一个 (*.txt)</source>
        <translation>Characters only, one a line (*.txt)</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Favourites</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>拼音</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>笔划</source>
        <translation>Strokes</translation>
    </message>
    <message>
        <source>部首</source>
        <translation>Radical</translation>
    </message>
    <message>
        <source>释义</source>
        <translation>Meaning</translation>
    </message>
    <message>
        <source>排列(&amp;R):</source>
        <translation>O&amp;rder:</translation>
    </message>
    <message>
        <source>按加入的顺序</source>
        <translation>As added</translation>
    </message>
    <message>
        <source>按拼音</source>
        <translation>By pinyin</translation>
    </message>
    <message>
        <source>按笔划数</source>
        <translation>By strokes</translation>
    </message>
    <message>
        <source>排列</source>
        <translation>Sort</translation>
    </message>
    <message>
        <source>上移</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>把这个字往前移一位（Ctrl+上箭头）</source>
        <translation>Move this character one place up (Ctrl+Up)</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>把这个字往后移一位（Ctrl+下箭头）</source>
        <translation>Move this character one place down (Ctrl+Down)</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>把这个字从收藏中删除（Delete）</source>
        <translation>Remove this character from the favourites (Delete)</translation>
    </message>
    <message>
        <source>导出…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>把全部收藏写成文件，给表格或闪卡程序用</source>
        <translation>Write all favourites to a file for a spreadsheet or a flash-card program</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>把文本文件里的汉字加入收藏</source>
        <translation>Add the Chinese characters of a text file to the favourites</translation>
    </message>
    <message>
        <source>结果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>导出收藏</source>
        <translation>Export favourites</translation>
    </message>
    <message>
        <source>收藏.csv</source>
        <translation>favourites.csv</translation>
    </message>
    <message>
        <source>导入收藏</source>
        <translation>Import favourites</translation>
    </message>
    <message>
        <source>文本文件 (*.txt *.csv *.tsv);;所有文件 (*)</source>
        <translation>Text files (*.txt *.csv *.tsv);;All files (*)</translation>
    </message>
</context>
<context>
    <name>GridAccessible</name>
    <message>
        <source>%1 划，部首 %2</source>
        <translation>%1 strokes, radical %2</translation>
    </message>
    <message>
        <source>、</source>
        <comment>between two readings of a character</comment>
        <translation>, </translation>
    </message>
    <message>
        <source>拼音 %1，%2 划，部首 %3</source>
        <translation>pinyin %1, %2 strokes, radical %3</translation>
    </message>
</context>
<context>
    <name>HandwritingPadWindow</name>
    <message>
        <source>手写</source>
        <translation>Handwriting</translation>
    </message>
    <message>
        <source>手写板</source>
        <translation>Handwriting pad</translation>
    </message>
    <message>
        <source>写字的方格</source>
        <translation>Writing square</translation>
    </message>
    <message>
        <source>用鼠标、手写笔或手指在这里写一个字。每写一笔，下面的候选字都重新识别，最像的在前。</source>
        <translation>Write a character here with the mouse, a pen or a finger. After every stroke the candidates below are recognized anew, the likest first.</translation>
    </message>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>撤销最后一笔</source>
        <translation>Undo the last stroke</translation>
    </message>
    <message>
        <source>撤销最后一笔（Ctrl+Z）</source>
        <translation>Undo the last stroke (Ctrl+Z)</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>清除所有笔画</source>
        <translation>Clear all strokes</translation>
    </message>
    <message>
        <source>清除所有笔画（Esc）</source>
        <translation>Clear all strokes (Esc)</translation>
    </message>
    <message>
        <source>回车：选第一个候选字
数字键1–9：选第几个
右键单击候选字：复制
Ctrl+C：复制第一个
Ctrl+Z：撤销一笔
Esc：清除
Ctrl+W：关闭</source>
        <translation>Enter: pick the first candidate
Digits 1–9: pick that candidate
Right-click a candidate: copy it
Ctrl+C: copy the first
Ctrl+Z: undo a stroke
Esc: clear
Ctrl+W: close</translation>
    </message>
    <message>
        <source>手写板的按键</source>
        <translation>Keys of the handwriting pad</translation>
    </message>
    <message>
        <source>复制“%1”</source>
        <translation>Copy “%1”</translation>
    </message>
    <message>
        <source>手写板的提示</source>
        <translation>Hint of the handwriting pad</translation>
    </message>
    <message>
        <source>第%1个候选字：%2</source>
        <translation>Candidate %1: %2</translation>
    </message>
    <message>
        <source>第%1个候选字：无</source>
        <translation>Candidate %1: none</translation>
    </message>
    <message>
        <source>“%1”（U+%2）没有GBK编码，不在本字典中；右键单击可以复制。</source>
        <translation>“%1” (U+%2) has no GBK code and is not in this dictionary; right-click to copy it.</translation>
    </message>
    <message>
        <source>单击或按 %1 查“%2”；右键单击可以复制。</source>
        <translation>Click or press %1 to look up “%2”; right-click to copy it.</translation>
    </message>
    <message>
        <source>单击查“%1”；右键单击可以复制。</source>
        <translation>Click to look up “%1”; right-click to copy it.</translation>
    </message>
    <message>
        <source>手写识别的数据文件 %1 读不出来，无法识别，其余功能照常可用。（%2）</source>
        <translation>The handwriting data file %1 cannot be read, so nothing can be recognized; everything else works as usual. (%2)</translation>
    </message>
    <message>
        <source>“%1”（U+%2）没有GBK编码，不在本字典中，查不到；右键单击它可以复制。</source>
        <translation>“%1” (U+%2) has no GBK code and is not in this dictionary, so it cannot be looked up; right-click it to copy it.</translation>
    </message>
    <message>
        <source>在方格里写一个字：鼠标、手写笔或手指都可以。</source>
        <translation>Write a character in the square with the mouse, a pen or a finger.</translation>
    </message>
    <message>
        <source>单击候选字查它；每写一笔，候选字都重新识别。</source>
        <translation>Click a candidate to look it up; the candidates are recognized anew after every stroke.</translation>
    </message>
</context>
<context>
    <name>HistoryWindow</name>
    <message>
        <source>历史</source>
        <translation>History</translation>
    </message>
    <message>
        <source>字</source>
        <translation>Character</translation>
    </message>
    <message>
        <source>日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>清除查过的字的全部记录</source>
        <translation>Clear the whole record of characters looked up</translation>
    </message>
    <message>
        <source>清除全部查字历史？</source>
        <translation>Clear the whole history of characters looked up?</translation>
    </message>
</context>
<context>
    <name>ListWindow</name>
    <message>
        <source>查字</source>
        <translation>Look up</translation>
    </message>
    <message>
        <source>在主窗口中查这个字</source>
        <translation>Look this character up in the main window</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>汉字、拼音、笔画数、编码</source>
        <translation>character, pinyin, strokes or code</translation>
    </message>
    <message numerus="yes">
        <source>共 %n 字</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1”(U+%2)没有GBK编码，不在本字典中。</source>
        <translation>“%1” (U+%2) has no GBK code and is not in this dictionary.</translation>
    </message>
    <message>
        <source>只查了其中的汉字，略去了“%1”。</source>
        <translation>Only the Chinese characters were looked up; “%1” was left aside.</translation>
    </message>
    <message>
        <source>缩放 %1%</source>
        <translation>Zoom %1%</translation>
    </message>
    <message>
        <source>已复制“%1”</source>
        <translation>Copied “%1”</translation>
    </message>
    <message>
        <source>拼音检索</source>
        <translation>Pinyin</translation>
    </message>
    <message>
        <source>笔划数检索</source>
        <translation>Strokes</translation>
    </message>
    <message>
        <source>部首检索</source>
        <translation>Radicals</translation>
    </message>
    <message>
        <source>字元检索</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>区位码检索</source>
        <translation>Qu-wei</translation>
    </message>
    <message>
        <source>机内码检索</source>
        <translation>GBK codes</translation>
    </message>
    <message>
        <source>难检字</source>
        <translation>Elusive</translation>
    </message>
    <message>
        <source>全角符号</source>
        <translation>Symbols</translation>
    </message>
    <message>
        <source>使用说明</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>界面语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>As the system</translation>
    </message>
    <message>
        <source>界面语言在下次启动时改变</source>
        <translation>The language changes at the next start</translation>
    </message>
    <message>
        <source>配色</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>浅色</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>深色</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>◀</source>
        <translation>◀</translation>
    </message>
    <message>
        <source>后退</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>回到上一步看的表和字（Alt+左箭头）</source>
        <translation>Back to the table and character seen before (Alt+Left)</translation>
    </message>
    <message>
        <source>▶</source>
        <translation>▶</translation>
    </message>
    <message>
        <source>前进</source>
        <translation>Forward</translation>
    </message>
    <message>
        <source>回到后退之前看的表和字（Alt+右箭头）</source>
        <translation>Forward to the table and character seen before going back (Alt+Right)</translation>
    </message>
    <message>
        <source>历史</source>
        <translation>History</translation>
    </message>
    <message>
        <source>列出查过的字（Ctrl+Shift+H）</source>
        <translation>List the characters looked up (Ctrl+Shift+H)</translation>
    </message>
    <message>
        <source>收藏</source>
        <translation>Starred</translation>
    </message>
    <message>
        <source>列出收藏的字（Ctrl+Shift+O）</source>
        <translation>List the favourites, the starred characters (Ctrl+Shift+O)</translation>
    </message>
    <message>
        <source>☆</source>
        <translation>☆</translation>
    </message>
    <message>
        <source>收藏这个字</source>
        <translation>Keep this character as a favourite</translation>
    </message>
    <message>
        <source>★</source>
        <translation>★</translation>
    </message>
    <message>
        <source>把大字从收藏中去掉（Ctrl+D）</source>
        <translation>Remove the large character from the favourites (Ctrl+D)</translation>
    </message>
    <message>
        <source>把大字加入收藏（Ctrl+D）</source>
        <translation>Add the large character to the favourites (Ctrl+D)</translation>
    </message>
    <message>
        <source>手写</source>
        <translation>Write</translation>
    </message>
    <message>
        <source>手写查字</source>
        <translation>Look up by handwriting</translation>
    </message>
    <message>
        <source>打开手写板：用鼠标、手写笔或手指写一个字，再从候选字中选它来查（Ctrl+E）</source>
        <translation>Open the handwriting pad: write a character with the mouse, a pen or a finger, then pick it from the candidates to look it up (Ctrl+E)</translation>
    </message>
    <message>
        <source>在字表中列出全部拼音；在一个拼音上回车，列出读这个音的字</source>
        <translation>List every pinyin in the grid; Enter on one lists the characters read so</translation>
    </message>
    <message>
        <source>在字表中列出全部笔划数；在一个笔划数上回车，列出这么多笔划的字</source>
        <translation>List every stroke count in the grid; Enter on one lists the characters of that many strokes</translation>
    </message>
    <message>
        <source>在字表中列出全部部首；在一个部首上回车，列出这个部首的字</source>
        <translation>List every radical in the grid; Enter on one lists the characters under it</translation>
    </message>
    <message>
        <source>在字表中列出全部字元；在一个字元上回车，把它加进字元输入框</source>
        <translation>List every component in the grid; Enter on one adds it to the component box</translation>
    </message>
    <message>
        <source>在字表中显示GB2312的区位码表</source>
        <translation>Show the GB2312 qu-wei code table in the grid</translation>
    </message>
    <message>
        <source>在字表中显示GBK的机内码表</source>
        <translation>Show the GBK internal code table in the grid</translation>
    </message>
    <message>
        <source>在字表中列出难检字</source>
        <translation>List the hard-to-find characters in the grid</translation>
    </message>
    <message>
        <source>在字表中显示全角符号</source>
        <translation>Show the full-width symbols in the grid</translation>
    </message>
    <message>
        <source>在说明框中显示使用说明（F1）</source>
        <translation>Show the help in the text pane (F1)</translation>
    </message>
    <message>
        <source>字表</source>
        <translation>Character table</translation>
    </message>
    <message>
        <source>说明框</source>
        <translation>Text pane</translation>
    </message>
    <message>
        <source>使用说明，或查过的字的解释</source>
        <translation>The help, or the explanation of the character looked up</translation>
    </message>
    <message>
        <source>字元输入</source>
        <translation>Components</translation>
    </message>
    <message>
        <source>输入字元后回车或双击，列出含有这些字元的汉字</source>
        <translation>Type components, then press Enter or double-click to list the characters holding them</translation>
    </message>
    <message>
        <source>查字</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>输入汉字、拼音、笔画数或编码后回车查找；上下键找回本次查过的内容</source>
        <translation>Type characters, a pinyin, a stroke count or a code and press Enter; Up and Down bring back earlier queries</translation>
    </message>
    <message>
        <source>字表的提示</source>
        <translation>Hint of the character table</translation>
    </message>
    <message>
        <source>字元输入框的提示</source>
        <translation>Hint of the component box</translation>
    </message>
    <message>
        <source>列表中的字数</source>
        <translation>Characters in the listing</translation>
    </message>
    <message>
        <source>详细信息</source>
        <translation>Details</translation>
    </message>
    <message>
        <source>在字表中回车选中的字：大字、读音、笔划数、部首和编码</source>
        <translation>The character chosen with Enter in the grid: large, with its readings, stroke count, radical and codes</translation>
    </message>
    <message>
        <source>大字；回车、双击或 Ctrl+B 看笔顺</source>
        <translation>Large character; Enter, double-click or Ctrl+B shows its stroke order</translation>
    </message>
    <message>
        <source>读音、笔划数和部首</source>
        <translation>Readings, stroke count and radical</translation>
    </message>
    <message>
        <source>编码</source>
        <translation>Codes</translation>
    </message>
    <message>
        <source>繁体或简体</source>
        <translation>Traditional or simplified form</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>%1，%2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>PracticeSheet</name>
    <message>
        <source>练习纸：%1</source>
        <translation>Practice sheet: %1</translation>
    </message>
    <message>
        <source>第 %1 页，共 %2 页</source>
        <translation>Page %1 of %2</translation>
    </message>
</context>
<context>
    <name>PracticeSheetCommand</name>
    <message>
        <source>“%1”中没有本字典收录的汉字。</source>
        <translation>“%1” holds no character of this dictionary.</translation>
    </message>
    <message>
        <source>“%1”没有笔顺数据：只有范字和描红的格子。</source>
        <translation>“%1” has no stroke data: only its model and boxes to trace.</translation>
    </message>
    <message>
        <source>无法写入“%1”。</source>
        <translation>Cannot write “%1”.</translation>
    </message>
</context>
<context>
    <name>PracticeSheetDialog</name>
    <message>
        <source>练习纸</source>
        <translation>Practice sheet</translation>
    </message>
    <message>
        <source>汉字</source>
        <translation>Characters</translation>
    </message>
    <message>
        <source>练习纸上的汉字；其他字符不算</source>
        <translation>The characters of the sheet; anything else is passed over</translation>
    </message>
    <message>
        <source>田字格</source>
        <translation>Tian grid (田)</translation>
    </message>
    <message>
        <source>米字格</source>
        <translation>Mi grid (米)</translation>
    </message>
    <message>
        <source>格子</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>每字行数</source>
        <translation>Rows per character</translation>
    </message>
    <message>
        <source>每个字写几行格子</source>
        <translation>How many rows of boxes each character gets</translation>
    </message>
    <message>
        <source>汉字(&amp;C)：</source>
        <translation>&amp;Characters:</translation>
    </message>
    <message>
        <source>格子(&amp;G)：</source>
        <translation>&amp;Grid:</translation>
    </message>
    <message>
        <source>每字行数(&amp;R)：</source>
        <translation>&amp;Rows each:</translation>
    </message>
    <message>
        <source>预览(&amp;V)…</source>
        <translation>Pre&amp;view…</translation>
    </message>
    <message>
        <source>打印(&amp;P)…</source>
        <translation>&amp;Print…</translation>
    </message>
    <message>
        <source>存为 PDF(&amp;S)…</source>
        <translation>&amp;Save as PDF…</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>框里没有本字典收录的汉字。</source>
        <translation>The box holds no character of this dictionary.</translation>
    </message>
    <message>
        <source>“%1”没有笔顺数据：只有范字和描红的格子。</source>
        <translation>“%1” has no stroke data: only its model and boxes to trace.</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>无法写入“%1”。</source>
        <translation>Cannot write “%1”.</translation>
    </message>
    <message>
        <source>已存为“%1”，共 %2 页。</source>
        <translation>Saved as “%1”, %2 pages.</translation>
    </message>
    <message>
        <source>练习纸预览</source>
        <translation>Practice sheet preview</translation>
    </message>
    <message>
        <source>无法打印。</source>
        <translation>Cannot print.</translation>
    </message>
    <message>
        <source>存为 PDF</source>
        <translation>Save as PDF</translation>
    </message>
    <message>
        <source>练习纸.pdf</source>
        <translation>practice-sheet.pdf</translation>
    </message>
    <message>
        <source>PDF 文件 (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>Settings</name>
    <message>
        <source>设置文件“%1”无法读取，已改名为“%2”保存；现在使用默认设置。</source>
        <translation>The settings file “%1” could not be read; it was kept as “%2”, and the default settings are used now.</translation>
    </message>
    <message>
        <source>设置文件“%1”无法读取，也无法改名；本次不保存设置。</source>
        <translation>The settings file “%1” could not be read, nor moved aside; settings are not kept this time.</translation>
    </message>
    <message>
        <source>无法写入设置文件“%1”；设置只在本次运行中有效。</source>
        <translation>The settings file “%1” cannot be written; settings last only for this run.</translation>
    </message>
</context>
<context>
    <name>StrokeOrder</name>
    <message>
        <source>笔顺</source>
        <translation>Stroke order</translation>
    </message>
    <message>
        <source>笔顺：%1（%2 笔）</source>
        <translation>Stroke order: %1 (%2 strokes)</translation>
    </message>
    <message>
        <source>详细信息中没有汉字。先双击一个汉字，再看它的笔顺。</source>
        <translation>The details show no character. Double-click a character first, then see its stroke order.</translation>
    </message>
    <message>
        <source>“%1”没有笔顺数据。</source>
        <translation>“%1” has no stroke data.</translation>
    </message>
</context>
<context>
    <name>StrokeOrderControls</name>
    <message>
        <source>开头</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>上一笔</source>
        <translation>Previous stroke</translation>
    </message>
    <message>
        <source>←</source>
        <translation>←</translation>
    </message>
    <message>
        <source>播放</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>空格</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>下一笔</source>
        <translation>Next stroke</translation>
    </message>
    <message>
        <source>→</source>
        <translation>→</translation>
    </message>
    <message>
        <source>结尾</source>
        <translation>End</translation>
    </message>
    <message>
        <source>End</source>
        <translation>End</translation>
    </message>
    <message>
        <source>速度</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>四分之一到四倍的速度；键盘上用↑和↓</source>
        <translation>A quarter to four times the speed; ↑ and ↓ on the keyboard</translation>
    </message>
    <message>
        <source>格子</source>
        <translation>Grid</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>田字格</source>
        <translation>Tian (田)</translation>
    </message>
    <message>
        <source>米字格</source>
        <translation>Mi (米)</translation>
    </message>
    <message>
        <source>字下的格子：无、田字格或米字格</source>
        <translation>The grid under the character: none, tian (田) or mi (米)</translation>
    </message>
    <message>
        <source>笔顺号</source>
        <translation>Numbers</translation>
    </message>
    <message>
        <source>停下或写完时在每笔起点标出笔顺号</source>
        <translation>When paused or finished, number each stroke at its start</translation>
    </message>
    <message>
        <source>部首红色</source>
        <translation>Red radical</translation>
    </message>
    <message>
        <source>部首的笔画用红色写</source>
        <translation>Write the strokes of the radical in red</translation>
    </message>
    <message>
        <source>练习纸…</source>
        <translation>Sheet…</translation>
    </message>
    <message>
        <source>打印或存为 PDF 这个字的练习纸（Ctrl+P）</source>
        <translation>Print this character&apos;s practice sheet or save it as PDF (Ctrl+P)</translation>
    </message>
    <message>
        <source>练习纸</source>
        <translation>Practice sheet</translation>
    </message>
    <message>
        <source>打印或存为 PDF 这个字的练习纸；快捷键 Ctrl+P</source>
        <translation>Print this character&apos;s practice sheet or save it as PDF; key Ctrl+P</translation>
    </message>
    <message>
        <source>快捷键：%1</source>
        <translation>Key: %1</translation>
    </message>
    <message>
        <source>%1（%2）</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>暂停</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>速度 %1×</source>
        <translation>Speed %1×</translation>
    </message>
</context>
<context>
    <name>StrokeOrderWindow</name>
    <message>
        <source>空格播放或暂停，←和→一笔一笔地看，Home 和 End 到开头和结尾，↑和↓改变速度，回车重放，Ctrl+P 练习纸</source>
        <translation>Space plays or pauses, ← and → step stroke by stroke, Home and End go to the start and end, ↑ and ↓ change the speed, Enter replays, Ctrl+P makes a practice sheet</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>vesk说明.txt</source>
        <translation>vesk说明.en.txt</translation>
    </message>
    <message>
        <source>《Tarnel》使用说明.txt</source>
        <translation>《Tarnel》使用说明.en.txt</translation>
    </message>
    <message>
        <source>Veskora V1.1    Orsam编</source>
        <translation>Veskora V1.1    by Orsam</translation>
    </message>
    <message>
        <source>字元输入:</source>
        <translation>Parts:</translation>
    </message>
    <message>
        <source>查字:</source>
        <translation>Find:</translation>
    </message>
    <message>
        <source>Tarnel V1.1    Orsam编</source>
        <translation>Tarnel V1.1    by Orsam</translation>
    </message>
    <message>
        <source>机内码:$%1</source>
        <translation>GBK:$%1</translation>
    </message>
    <message>
        <source>  区位码:%1</source>
        <translation>  Qu-wei:%1</translation>
    </message>
    <message>
        <source>%1 %2划 部首:%3</source>
        <translation>%1 %2 strokes radical:%3</translation>
    </message>
    <message>
        <source>繁体：%1</source>
        <translation>Traditional: %1</translation>
    </message>
    <message>
        <source>简体：%1</source>
        <translation>Simplified: %1</translation>
    </message>
    <message>
        <source>双击“笔划数”或“部首”列，则按“笔划数”或“部首”排序；双击选择的汉字，得到该汉字的解释。</source>
        <translation>Double-click strokes or radical to sort; a character for its explanation.</translation>
    </message>
    <message>
        <source>双击“拼音”或“部首”列，则按“拼音”或“部首”排序；双击选择的汉字，得到该汉字的解释。</source>
        <translation>Double-click pinyin or radical to sort; a character for its explanation.</translation>
    </message>
    <message>
        <source>双击“拼音”或“笔划数”列，则按“拼音”或“笔划数”排序；双击选择的汉字，得到该汉字的解释。</source>
        <translation>Double-click pinyin or strokes to sort; a character for its explanation.</translation>
    </message>
    <message>
        <source>双击“拼音”或“笔划数”或“部首”列，则按“拼音”或“笔划数”或“部首”排序；双击选择的汉字，得到该汉字的解释。</source>
        <translation>Double-click pinyin, strokes or radical to sort; a character for its explanation.</translation>
    </message>
    <message>
        <source>没有含&quot;%1&quot;这些字元的汉字</source>
        <translation>No character holds all the parts &quot;%1&quot;</translation>
    </message>
    <message>
        <source>双击字元输入框，得到含这些字元的全部汉字</source>
        <translation>Double-click the box to search</translation>
    </message>
    <message>
        <source>没有查到&quot;%1&quot;的汉字或符号</source>
        <translation>Nothing found for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>双击按区位码选择的汉字，得到该汉字的解释。常用汉字共7055个。</source>
        <translation>Double-click a character, chosen by its qu-wei code, for its explanation. 7055 common characters in all.</translation>
    </message>
    <message>
        <source>双击按机内码选择的汉字，得到该汉字的解释。机内全部汉字和字元共21003个。</source>
        <translation>Double-click a character, chosen by its GBK code, for its explanation. 21003 characters and parts in all.</translation>
    </message>
    <message>
        <source>双击选择的符号，得到该符号的编码</source>
        <translation>Double-click a symbol for its codes</translation>
    </message>
    <message>
        <source>双击选择的拼音，列出该拼音的全部汉字。</source>
        <translation>Double-click a pinyin to list every character read so.</translation>
    </message>
    <message>
        <source>双击选择的笔划数，列出该笔划数的全部汉字。</source>
        <translation>Double-click a stroke count to list every character of that many strokes.</translation>
    </message>
    <message>
        <source>双击选择的部首，列出该部首的全部汉字。</source>
        <translation>Double-click a radical to list every character under it.</translation>
    </message>
    <message>
        <source>双击“拼音”或“笔划数”列，则按“拼音”或“笔划数”排序；双击选择的字元，该字元加入字元输入框（可多次选择）。</source>
        <translation>Double-click pinyin or strokes to sort; a part to add it to the parts box.</translation>
    </message>
    <message>
        <source>双击选择的汉字，得到该汉字的解释。</source>
        <translation>Double-click a character for its explanation.</translation>
    </message>
</context>
<context>
    <name>UserState</name>
    <message>
        <source>不是 UTF-8 文本</source>
        <translation>not UTF-8 text</translation>
    </message>
    <message>
        <source>由更新版本的程序写成</source>
        <translation>written by a newer version of the program</translation>
    </message>
    <message>
        <source>第 %1 行格式不对</source>
        <translation>line %1 is malformed</translation>
    </message>
    <message>
        <source>文件不完整</source>
        <translation>the file is incomplete</translation>
    </message>
    <message>
        <source>收藏文件“%1”无法读取（%2），已改名为“%3”保存；收藏从空白开始。</source>
        <translation>The favourites file “%1” cannot be read (%2); it was kept as “%3” and the favourites start empty.</translation>
    </message>
    <message>
        <source>历史文件“%1”无法读取（%2），已改名为“%3”保存；历史从空白开始。</source>
        <translation>The history file “%1” cannot be read (%2); it was kept as “%3” and the history starts empty.</translation>
    </message>
    <message>
        <source>收藏文件“%1”无法读取（%2），也无法改名；本次运行不保存收藏。</source>
        <translation>The favourites file “%1” cannot be read (%2) nor renamed; favourites are not saved in this run.</translation>
    </message>
    <message>
        <source>历史文件“%1”无法读取（%2），也无法改名；本次运行不保存历史。</source>
        <translation>The history file “%1” cannot be read (%2) nor renamed; the history is not saved in this run.</translation>
    </message>
    <message>
        <source>无法写入收藏文件“%1”（%2）；收藏只在本次运行中有效。</source>
        <translation>The favourites file “%1” cannot be written (%2); favourites last for this run only.</translation>
    </message>
    <message>
        <source>无法写入历史文件“%1”（%2）；历史只在本次运行中有效。</source>
        <translation>The history file “%1” cannot be written (%2); the history lasts for this run only.</translation>
    </message>
</context>
</TS>
