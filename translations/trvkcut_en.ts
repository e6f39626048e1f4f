<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CellWords</name>
    <message>
        <source>优先</source>
        <translation>Preferred</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>有</source>
        <translation>Yes</translation>
    </message>
    <message>
        <source>无</source>
        <translation>No</translation>
    </message>
</context>
<context>
    <name>CuttingPlan</name>
    <message>
        <source>不是一刀切排版</source>
        <translation>Not a guillotine layout</translation>
    </message>
    <message>
        <source>条 </source>
        <translation>strip </translation>
    </message>
    <message>
        <source>件%1 </source>
        <translation>part %1 </translation>
    </message>
    <message>
        <source>余料 </source>
        <translation>offcut </translation>
    </message>
    <message>
        <source>按靠尺分组</source>
        <translation>Grouped by fence</translation>
    </message>
    <message>
        <source>最少刀数</source>
        <translation>Fewest cuts</translation>
    </message>
    <message>
        <source>竖</source>
        <translation>V</translation>
    </message>
    <message>
        <source>横</source>
        <translation>H</translation>
    </message>
    <message>
        <source>修边</source>
        <translation>trim</translation>
    </message>
    <message>
        <source>；余下 </source>
        <translation>; leaves </translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>靠尺位置</source>
        <translation>Fence</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>得到</source>
        <translation>Gives</translation>
    </message>
    <message>
        <source>（修边）</source>
        <translation> (trim)</translation>
    </message>
    <message>
        <source>靠尺调整 %1 次（%2）</source>
        <translation>Fence set %1 times (%2)</translation>
    </message>
</context>
<context>
    <name>EdgeWork</name>
    <message>
        <source>封边“%1”应为四位数字（长边1、长边2、宽边1、宽边2 的封边类型编号，0 为不封边）</source>
        <translation>edge work &quot;%1&quot; should be four digits (the edge type numbers of length side 1, length side 2, width side 1, width side 2; 0 for none)</translation>
    </message>
    <message>
        <source>长边1</source>
        <translation>Length side 1</translation>
    </message>
    <message>
        <source>长边2</source>
        <translation>Length side 2</translation>
    </message>
    <message>
        <source>宽边1</source>
        <translation>Width side 1</translation>
    </message>
    <message>
        <source>宽边2</source>
        <translation>Width side 2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>类型 %1（未定义）</source>
        <translation>type %1 (not defined)</translation>
    </message>
</context>
<context>
    <name>EditChecks</name>
    <message>
        <source>数字非法！</source>
        <translation>Not a valid number!</translation>
    </message>
</context>
<context>
    <name>JobCsv</name>
    <message>
        <source>作业中没有原材尺寸</source>
        <translation>the job has no stock sheets</translation>
    </message>
    <message>
        <source>作业中没有下料尺寸</source>
        <translation>the job has no parts</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>: 第 1 行不是标题行（长度、宽度、数量……）</source>
        <translation>: row 1 is not a header row (length, width, quantity …)</translation>
    </message>
    <message>
        <source>: 没有“%1”列</source>
        <translation>: no &quot;%1&quot; column</translation>
    </message>
    <message>
        <source>: 工作簿既不是作业 CSV 的布局（第一列为 sheet 或 part），也没有名为“原材”和“下料”（sheets 和 parts）的工作表</source>
        <translation>: the workbook has neither the job CSV layout (sheet or part in the first column) nor worksheets named sheets and parts (原材 and 下料)</translation>
    </message>
</context>
<context>
    <name>JobTable</name>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>纹理</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>备注1</source>
        <translation>Note 1</translation>
    </message>
    <message>
        <source>备注2</source>
        <translation>Note 2</translation>
    </message>
    <message>
        <source>备注3</source>
        <translation>Note 3</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>Preferred</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>缺少%1</source>
        <translation>%1 missing</translation>
    </message>
    <message>
        <source>%1“%2”不是 %3 到 %4 之间的%5</source>
        <translation>%1 &quot;%2&quot; is not a %5 from %3 to %4</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>whole number</translation>
    </message>
    <message>
        <source>数</source>
        <translation>number</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>封边</source>
        <translation>Edges</translation>
    </message>
</context>
<context>
    <name>LabelFields</name>
    <message>
        <source>排版序号</source>
        <translation>Layout No.</translation>
    </message>
    <message>
        <source>板件序号</source>
        <translation>Part No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>备注1</source>
        <translation>Note 1</translation>
    </message>
    <message>
        <source>备注2</source>
        <translation>Note 2</translation>
    </message>
    <message>
        <source>备注3</source>
        <translation>Note 3</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>名称 长×宽</source>
        <translation>Name L×W</translation>
    </message>
    <message>
        <source>库位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>封边</source>
        <translation>Edges</translation>
    </message>
</context>
<context>
    <name>LabelLegend</name>
    <message>
        <source>左间距</source>
        <translation>Left gap</translation>
    </message>
    <message>
        <source>上间距</source>
        <translation>Top gap</translation>
    </message>
    <message>
        <source>标签宽</source>
        <translation>Label width</translation>
    </message>
    <message>
        <source>标签高</source>
        <translation>Label height</translation>
    </message>
    <message>
        <source>标签宽、高按标签的外轮廓（相邻标签的间距）量取，不是标签内打印的边框。</source>
        <translation>Label width and height are the pitch of the labels (their outer outline), not a frame printed inside them.</translation>
    </message>
</context>
<context>
    <name>LabelPainter</name>
    <message>
        <source>不可编码</source>
        <translation>Cannot encode</translation>
    </message>
</context>
<context>
    <name>LabelTemplate</name>
    <message>
        <source>文字</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>[字段]</source>
        <translation>[Field]</translation>
    </message>
    <message>
        <source>[日期]</source>
        <translation>[Date]</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>Barcode</translation>
    </message>
    <message>
        <source>模板“%1”已不在数据库中（可能已被删除），未保存。</source>
        <translation>The template &quot;%1&quot; is no longer in the database (it may have been deleted); nothing was saved.</translation>
    </message>
</context>
<context>
    <name>LocalImport</name>
    <message>
        <source>表 %1 无法读取（%2）</source>
        <translation>Table %1 cannot be read (%2)</translation>
    </message>
    <message>
        <source>表 %1 第 %2 行：%3</source>
        <translation>Table %1, row %2: %3</translation>
    </message>
    <message>
        <source>%1 无法导入：%2</source>
        <translation>%1 cannot be imported: %2</translation>
    </message>
    <message>
        <source>%1 中已有原料、余料或库存流水：本机数据只能导入到空的共享数据库。</source>
        <translation>%1 already holds materials, offcuts or ledger lines: local data can only be imported into an empty shared database.</translation>
    </message>
    <message>
        <source>%1 无法打开</source>
        <translation>%1 cannot be opened</translation>
    </message>
    <message>
        <source>导入本机数据：%1</source>
        <translation>local data imported: %1</translation>
    </message>
</context>
<context>
    <name>MaterialImport</name>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>库存量</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>第 %1 行：%2“%3”不是数字</source>
        <translation>row %1: %2 &quot;%3&quot; is not a number</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>row %1: %2</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>原材名称</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>导入原料</source>
        <translation>imported</translation>
    </message>
</context>
<context>
    <name>MaterialResults</name>
    <message>
        <source>（无材料）</source>
        <translation>(no material)</translation>
    </message>
    <message>
        <source>，</source>
        <translation>, </translation>
    </message>
    <message>
        <source>：</source>
        <translation>: </translation>
    </message>
    <message>
        <source>%1 张：%2</source>
        <translation>%1 sheet(s): %2</translation>
    </message>
    <message>
        <source>净出材率：</source>
        <translation>Utilisation: </translation>
    </message>
    <message>
        <source>余料 %1 块</source>
        <translation>%1 offcut(s)</translation>
    </message>
    <message>
        <source>价格 %1</source>
        <translation>price %1</translation>
    </message>
    <message>
        <source>最大余料：</source>
        <translation>Largest offcut:</translation>
    </message>
    <message>
        <source>无</source>
        <translation>none</translation>
    </message>
    <message>
        <source>余料面积：</source>
        <translation>Offcut area:</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>无法写入文件：%1（%2）</source>
        <translation>Cannot write the file: %1 (%2)</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>it is a folder</translation>
    </message>
    <message>
        <source>不是普通文件，不能替换</source>
        <translation>not an ordinary file; cannot replace it</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1: cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 fields, at most %2 expected</source>
        <translation>%1 fields, at most %2 expected</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1: missing</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <translation>%1: &quot;%2&quot; is not a number</translation>
    </message>
    <message>
        <source>%1: %2 is not a positive size</source>
        <translation>%1: %2 is not a positive size</translation>
    </message>
    <message>
        <source>%1: %2 is larger than %3 mm</source>
        <translation>%1: %2 is larger than %3 mm</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: &quot;%2&quot; is not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>PRICE: %1 is not from 0 to %2</source>
        <translation>PRICE: %1 is not from 0 to %2</translation>
    </message>
    <message>
        <source>:%1: a quoted field is not closed</source>
        <translation>:%1: a quoted field is not closed</translation>
    </message>
    <message>
        <source>: cannot be read: </source>
        <translation>: cannot be read: </translation>
    </message>
    <message>
        <source>: more than a job file holds (at most %1 MB)</source>
        <translation>: more than a job file holds (at most %1 MB)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (%2)</source>
        <translation>&apos;%1&apos; is not a valid integer value (%2)</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>a whole number from %1 to %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value (%2)</source>
        <translation>&apos;%1&apos; is not a valid floating point value (%2)</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>a size above 0 up to %1 mm</source>
        <translation>a size above 0 up to %1 mm</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not %3</source>
        <translation>%1=&quot;%2&quot; is not %3</translation>
    </message>
    <message>
        <source>the sheet list is missing</source>
        <translation>the sheet list is missing</translation>
    </message>
    <message>
        <source>the part list is missing</source>
        <translation>the part list is missing</translation>
    </message>
    <message>
        <source>the scheme is missing</source>
        <translation>the scheme is missing</translation>
    </message>
    <message>
        <source>XML error at line %1, column %2: %3</source>
        <translation>XML error at line %1, column %2: %3</translation>
    </message>
    <message>
        <source>a project file has no document type declaration (&lt;!DOCTYPE&gt;)</source>
        <translation>a project file has no document type declaration (&lt;!DOCTYPE&gt;)</translation>
    </message>
    <message>
        <source>the document has no root element</source>
        <translation>the document has no root element</translation>
    </message>
    <message>
        <source>the trims (top %1, bottom %2, left %3, right %4) leave nothing of a %5 × %6 sheet</source>
        <translation>the trims (top %1, bottom %2, left %3, right %4) leave nothing of a %5 × %6 sheet</translation>
    </message>
    <message>
        <source>the list of placed parts is missing</source>
        <translation>the list of placed parts is missing</translation>
    </message>
    <message>
        <source>the list of leftovers is missing</source>
        <translation>the list of leftovers is missing</translation>
    </message>
    <message>
        <source>the placed part is %1 × %2, part row %3 is %4 × %5%6</source>
        <translation>the placed part is %1 × %2, part row %3 is %4 × %5%6</translation>
    </message>
    <message>
        <source> with grain</source>
        <translation> with grain</translation>
    </message>
    <message>
        <source>the leftover at (%1, %2) reaches beyond the %3 × %4 sheet</source>
        <translation>the leftover at (%1, %2) reaches beyond the %3 × %4 sheet</translation>
    </message>
    <message>
        <source>the part at (%1, %2) reaches beyond the %3 × %4 sheet</source>
        <translation>the part at (%1, %2) reaches beyond the %3 × %4 sheet</translation>
    </message>
    <message>
        <source>the leftover lies on %1</source>
        <translation>the leftover lies on %1</translation>
    </message>
    <message>
        <source>the part lies on %1</source>
        <translation>the part lies on %1</translation>
    </message>
    <message>
        <source>a placed part names part row %1, which the file does not have</source>
        <translation>a placed part names part row %1, which the file does not have</translation>
    </message>
    <message>
        <source>the patterns cut more pieces of part row %1 than its %2</source>
        <translation>the patterns cut more pieces of part row %1 than its %2</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes</source>
        <translation>an element has more than %1 attributes</translation>
    </message>
    <message>
        <source>%1 is not available (iconv)</source>
        <translation>%1 is not available (iconv)</translation>
    </message>
    <message>
        <source>AES-128 is not available (OpenSSL)</source>
        <translation>AES-128 is not available (OpenSSL)</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>Stream read error</translation>
    </message>
    <message>
        <source>Invalid buffer size for decryption</source>
        <translation>Invalid buffer size for decryption</translation>
    </message>
    <message>
        <source>: more than any project file holds (at most %1 MB)</source>
        <translation>: more than any project file holds (at most %1 MB)</translation>
    </message>
    <message>
        <source>STOCK: &quot;%1&quot; is no catalogue key (12) or offcut code (Y12)</source>
        <translation>STOCK: &quot;%1&quot; is no catalogue key (12) or offcut code (Y12)</translation>
    </message>
    <message>
        <source>%1: %2 is not from 0 to %3</source>
        <translation>%1: %2 is not from 0 to %3</translation>
    </message>
    <message>
        <source>NUMBER: edge type %1 is declared twice</source>
        <translation>NUMBER: edge type %1 is declared twice</translation>
    </message>
    <message>
        <source>unknown record kind &quot;%1&quot; (sheet, part or edge expected)</source>
        <translation>unknown record kind &quot;%1&quot; (sheet, part or edge expected)</translation>
    </message>
</context>
<context>
    <name>QuoteSheet</name>
    <message>
        <source>报价单</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>客户：</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>计价：按所用原材</source>
        <translation>Priced by the sheets used</translation>
    </message>
    <message>
        <source>计价：按成品面积，每块至少 %1 m²</source>
        <translation>Priced by the pieces&apos; area, at least %1 m² a piece</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>长(mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>宽(mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>面积(m²)</source>
        <translation>Area (m²)</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>米</source>
        <translation>m</translation>
    </message>
    <message>
        <source>封边 %1</source>
        <translation>Edge work %1</translation>
    </message>
    <message>
        <source>切割费</source>
        <translation>Cutting</translation>
    </message>
    <message>
        <source>合计（不含税）</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>税额 %1%</source>
        <translation>Tax %1%</translation>
    </message>
    <message>
        <source>总计</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>ResultSheets</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>备注2</source>
        <translation>Note 2</translation>
    </message>
    <message>
        <source>备注3</source>
        <translation>Note 3</translation>
    </message>
    <message>
        <source>原材名称</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>[Tarvek]报表</source>
        <translation>[Tarvek] Report</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>SchemeSummary</name>
    <message>
        <source>锯缝：</source>
        <translation>Kerf:</translation>
    </message>
    <message>
        <source>修边：</source>
        <translation>Trims:</translation>
    </message>
    <message>
        <source>上%1 下%2 左%3 右%4</source>
        <translation>T%1 B%2 L%3 R%4</translation>
    </message>
    <message>
        <source>面积下限：</source>
        <translation>Area bound:</translation>
    </message>
    <message>
        <source> 张</source>
        <translation> sheets</translation>
    </message>
    <message>
        <source>锯切：</source>
        <translation>Cuts:</translation>
    </message>
    <message>
        <source> 刀</source>
        <translation> cuts</translation>
    </message>
    <message>
        <source>锯切长度：</source>
        <translation>Cut length:</translation>
    </message>
    <message>
        <source>切割方案</source>
        <translation>Cutting scheme</translation>
    </message>
    <message>
        <source>切割方案：</source>
        <translation>Cutting scheme: </translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>每张件数</source>
        <translation>Per sheet</translation>
    </message>
    <message>
        <source>张数</source>
        <translation>Sheets</translation>
    </message>
    <message>
        <source>锯切：%1 刀/张，锯切长度：%2 mm/张；%3 张共 %4 刀，%5 mm</source>
        <translation>Saw: %1 cuts/sheet, %2 mm/sheet; %3 sheets: %4 cuts, %5 mm</translation>
    </message>
    <message>
        <source>下界 %1 张</source>
        <translation>Bound: %1 sheets</translation>
    </message>
    <message>
        <source>已达下界</source>
        <translation>Bound reached</translation>
    </message>
    <message>
        <source>差距 %1%</source>
        <translation>Gap: %1%</translation>
    </message>
    <message>
        <source>（另有 %1 件放不进任何原材）</source>
        <translation> (%1 more pieces fit no sheet)</translation>
    </message>
    <message>
        <source>封边 %1：</source>
        <translation>Edge work %1:</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>金额：</source>
        <translation>Amount:</translation>
    </message>
</context>
<context>
    <name>ServerBackup</name>
    <message>
        <source>没有找到 PostgreSQL 的 %1。请安装 PostgreSQL 客户端工具，或在服务器上执行：%2</source>
        <translation>PostgreSQL&apos;s %1 was not found. Install the PostgreSQL client tools, or run on the server: %2</translation>
    </message>
    <message>
        <source>%1 不是共享数据库的备份文件</source>
        <translation>%1 is not a backup of the shared database</translation>
    </message>
</context>
<context>
    <name>StockCatalogue</name>
    <message>
        <source>新增原料</source>
        <translation>material added</translation>
    </message>
    <message>
        <source>修改原料</source>
        <translation>material edited</translation>
    </message>
    <message>
        <source>删除原料</source>
        <translation>material deleted</translation>
    </message>
    <message>
        <source>余料入库</source>
        <translation>offcuts booked</translation>
    </message>
    <message>
        <source>修改余料库存</source>
        <translation>offcut stock edited</translation>
    </message>
    <message>
        <source>删除余料</source>
        <translation>offcut deleted</translation>
    </message>
</context>
<context>
    <name>StockLedger</name>
    <message>
        <source> 余料</source>
        <translation> offcut</translation>
    </message>
    <message>
        <source>库存流水</source>
        <translation>Stock ledger</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>工作站</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>物料</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>变动前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>变动后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>变动</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>StockPosting</name>
    <message>
        <source>%1 %2：库存中已没有这一项</source>
        <translation>%1 %2: no longer in stock</translation>
    </message>
    <message>
        <source>%1 %2：需要 %3 张，库存 %4 张</source>
        <translation>%1 %2: %3 sheets needed, %4 in stock</translation>
    </message>
    <message>
        <source>%1：它的原材已不在库存中，余料无法入库</source>
        <translation>%1: its stock sheet is no longer in stock; the offcuts cannot be booked</translation>
    </message>
    <message>
        <source>库存已不够这个方案使用：
%1</source>
        <translation>The stock no longer holds what this scheme takes:
%1</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>成品面积：%1   原材面积：%2   净出材率：%3</source>
        <translation>Part area: %1   sheet area: %2   utilisation: %3</translation>
    </message>
    <message>
        <source>原材用量：%1 张   价格合计：%2</source>
        <translation>Sheets used: %1   total price: %2</translation>
    </message>
    <message>
        <source>面积下限：%1 张</source>
        <translation>Area bound: %1 sheets</translation>
    </message>
    <message>
        <source> 张</source>
        <translation> sheets</translation>
    </message>
    <message>
        <source>   锯切：%1 刀 %2 mm</source>
        <translation>   saw: %1 cuts %2 mm</translation>
    </message>
    <message>
        <source>  切割尺寸：</source>
        <translation>  cut sizes: </translation>
    </message>
    <message>
        <source>未切割尺寸：</source>
        <translation>Uncut parts:</translation>
    </message>
    <message>
        <source>余料尺寸：</source>
        <translation>Offcuts:</translation>
    </message>
    <message>
        <source>锯切长度：%1 m   修边：%2 m</source>
        <translation>Saw cuts: %1 m   trims: %2 m</translation>
    </message>
    <message>
        <source>封边 %1 %2：%3 m   %4</source>
        <translation>Edge work %1 %2: %3 m   %4</translation>
    </message>
</context>
<context>
    <name>TBLL</name>
    <message>
        <source>不是有效的数字</source>
        <translation>is not a valid number</translation>
    </message>
    <message>
        <source>超过了 %1 mm</source>
        <translation>is more than %1 mm</translation>
    </message>
    <message>
        <source>不是 %1 以内的有效整数</source>
        <translation>is not a whole number up to %1</translation>
    </message>
    <message>
        <source>%1 第%2行 %3：&apos;%4&apos; %5</source>
        <translation>%1 row %2 %3: &apos;%4&apos; %5</translation>
    </message>
    <message>
        <source>第%1列</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>有纹</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>设置中的切割误差 %1 mm 超出 0 到 %2 mm 的范围，按 %3 mm 计算。</source>
        <translation>The tolerance of %1 mm in the settings is outside 0 to %2 mm; %3 mm is used.</translation>
    </message>
    <message>
        <source>上%1 下%2 左%3 右%4</source>
        <translation>T%1 B%2 L%3 R%4</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Along</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>Horizontal strips</translation>
    </message>
    <message>
        <source>竖条</source>
        <translation>Vertical strips</translation>
    </message>
    <message>
        <source>利用率最高</source>
        <translation>Best utilisation</translation>
    </message>
    <message>
        <source>切割图最少</source>
        <translation>Fewest patterns</translation>
    </message>
    <message>
        <source>按价格最低</source>
        <translation>Lowest price</translation>
    </message>
    <message>
        <source>锯缝宽度</source>
        <translation>Kerf</translation>
    </message>
    <message>
        <source>修边</source>
        <translation>Trims</translation>
    </message>
    <message>
        <source>首刀方向</source>
        <translation>First cut</translation>
    </message>
    <message>
        <source>排版方式</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>优先方案</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>%1：%2（当前设置：%3）</source>
        <translation>%1: %2 (current setting: %3)</translation>
    </message>
    <message>
        <source>原材尺寸</source>
        <translation>Stock sheets</translation>
    </message>
    <message>
        <source>原材第 %1 行有数据错误，请修改！</source>
        <translation>Sheet row %1 has an error; please correct it!</translation>
    </message>
    <message>
        <source>下料尺寸</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>下料尺寸第 %1 行有数据错误，请修改！</source>
        <translation>Part row %1 has an error; please correct it!</translation>
    </message>
</context>
<context>
    <name>TComputeWorkflow</name>
    <message>
        <source>计算失败：</source>
        <translation>The calculation failed: </translation>
    </message>
    <message>
        <source>新方案不优于当前方案，保留当前方案</source>
        <translation>The new scheme is not better; the current one stays</translation>
    </message>
    <message>
        <source>下料尺寸共 %1 行、%2 件，超出一次计算的上限：最多 %3 行、%4 件，且行数 × 件数不超过 %5。请分批计算。</source>
        <translation>The parts list has %1 rows and %2 pieces, more than one calculation takes: at most %3 rows, %4 pieces and %5 rows × pieces. Calculate in batches.</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>Saved to %1</translation>
    </message>
    <message>
        <source>……共 %1 行</source>
        <translation>… %1 rows in all</translation>
    </message>
</context>
<context>
    <name>TConfig</name>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>长(mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>宽(mm)</source>
        <translation>Width (mm)</translation>
    </message>
    <message>
        <source>可用量</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>Preferred</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>有纹路</source>
        <translation>Grain</translation>
    </message>
    <message>
        <source>备注2</source>
        <translation>Note 2</translation>
    </message>
    <message>
        <source>备注3</source>
        <translation>Note 3</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
</context>
<context>
    <name>TD2File</name>
    <message>
        <source>原材表格行数太少，请修改原材表格行数！</source>
        <translation>The sheet grid has too few rows; add rows under Settings → Grids!</translation>
    </message>
    <message>
        <source>切割尺寸表格行数太少，请修改切割尺寸表格行数！</source>
        <translation>The parts grid has too few rows; add rows under Settings → Grids!</translation>
    </message>
    <message>
        <source>权限受限，请使用&quot;管理员身份&quot;运行本软件！</source>
        <translation>Access denied; run the program as administrator!</translation>
    </message>
</context>
<context>
    <name>TD2Rect</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>%:%1  %2张</source>
        <translation>%:%1  %2 sheets</translation>
    </message>
</context>
<context>
    <name>TD2Result</name>
    <message>
        <source>图[%1] 原材尺寸：%2   切割张数：%3   利用率：%4</source>
        <translation>Layout [%1] sheet: %2   sheets cut: %3   utilisation: %4</translation>
    </message>
    <message>
        <source>成品面积：</source>
        <translation>Part area:</translation>
    </message>
    <message>
        <source>原材面积：</source>
        <translation>Sheet area:</translation>
    </message>
    <message>
        <source>净出材率：</source>
        <translation>Utilisation:</translation>
    </message>
    <message>
        <source>原材用量：</source>
        <translation>Sheets used:</translation>
    </message>
    <message>
        <source> 张</source>
        <translation> sheets</translation>
    </message>
    <message>
        <source>价格合计：</source>
        <translation>Total price:</translation>
    </message>
    <message>
        <source>原材名称</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>原材尺寸</source>
        <translation>Sheet size</translation>
    </message>
    <message>
        <source>切割张数</source>
        <translation>Sheets cut</translation>
    </message>
    <message>
        <source>切割尺寸：</source>
        <translation>Cut sizes: </translation>
    </message>
</context>
<context>
    <name>TDBGridToExl</name>
    <message>
        <source>[Tarvek]报表</source>
        <translation>[Tarvek] Report</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>Export finished!</translation>
    </message>
</context>
<context>
    <name>TDatabaseChoice</name>
    <message>
        <source>无法写入 %1</source>
        <translation>Cannot write %1</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>TGridHistory</name>
    <message>
        <source>输入</source>
        <translation>Typing</translation>
    </message>
</context>
<context>
    <name>TInputGrid</name>
    <message>
        <source>撤销</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>清除所选单元格</source>
        <translation>Clear selected cells</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Excel文件|*.xls</source>
        <translation>Excel file|*.xls</translation>
    </message>
    <message>
        <source>有 %1 行数据超出表格，未能粘贴。
请在“参数设置”的“设置数据表格”中增加表格行数。</source>
        <translation>%1 rows did not fit the grid and were not pasted.
Add grid rows under Settings → Grids.</translation>
    </message>
    <message>
        <source>从Excel粘贴数据</source>
        <translation>Paste from Excel</translation>
    </message>
    <message>
        <source>选择原材</source>
        <translation>From stock</translation>
    </message>
    <message>
        <source>插入一行</source>
        <translation>Insert row</translation>
    </message>
    <message>
        <source>上移一行</source>
        <translation>Move row up</translation>
    </message>
    <message>
        <source>下移一行</source>
        <translation>Move row down</translation>
    </message>
    <message>
        <source>删除选定行</source>
        <translation>Delete selected rows</translation>
    </message>
    <message>
        <source>删除全部数据</source>
        <translation>Delete all rows</translation>
    </message>
    <message>
        <source>确定要删除表格中的全部数据吗？</source>
        <translation>Delete all rows of the grid?</translation>
    </message>
    <message>
        <source>导出到Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>全部有纹路</source>
        <translation>All with grain</translation>
    </message>
    <message>
        <source>全部无纹路</source>
        <translation>All without grain</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>-原材</source>
        <translation>-sheets</translation>
    </message>
    <message>
        <source>-下料</source>
        <translation>-parts</translation>
    </message>
    <message>
        <source>封边</source>
        <translation>Edges</translation>
    </message>
</context>
<context>
    <name>TLabelDesigner</name>
    <message>
        <source>找不到该图片！</source>
        <translation>Picture not found!</translation>
    </message>
    <message>
        <source>标签设置</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>指针</source>
        <translation>Pointer</translation>
    </message>
    <message>
        <source>静态文本</source>
        <translation>Static text</translation>
    </message>
    <message>
        <source>动态字段</source>
        <translation>Data field</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>【条码】</source>
        <translation>[Barcode]</translation>
    </message>
    <message>
        <source>【二维码】</source>
        <translation>[QR code]</translation>
    </message>
    <message>
        <source>当前日期</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>&amp;Delete</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>Choose picture</translation>
    </message>
    <message>
        <source>文本：</source>
        <translation>Text:</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Font size:</translation>
    </message>
    <message>
        <source>左：</source>
        <translation>Left:</translation>
    </message>
    <message>
        <source>上：</source>
        <translation>Top:</translation>
    </message>
    <message>
        <source>宽：</source>
        <translation>W:</translation>
    </message>
    <message>
        <source>高：</source>
        <translation>H:</translation>
    </message>
    <message>
        <source>标签设置(%1x%2)mm</source>
        <translation>Label (%1x%2) mm</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>有元素超出了标签，打印时会被裁掉</source>
        <translation>An element leaves the label and will be cut off in print</translation>
    </message>
    <message>
        <source>条码两旁的空白区超出了标签，扫描可能失败</source>
        <translation>A barcode&apos;s quiet zone leaves the label; scanning may fail</translation>
    </message>
    <message>
        <source>条码两旁的空白区与其他元素重叠，扫描可能失败</source>
        <translation>A barcode&apos;s quiet zone meets another element; scanning may fail</translation>
    </message>
    <message>
        <source>请鼠标选择要修改的对象后，再修改属性值！</source>
        <translation>Click the element to change first, then change its properties!</translation>
    </message>
    <message>
        <source>无法建立文件夹</source>
        <translation>cannot make the folder</translation>
    </message>
    <message>
        <source>：图片超过 %1 MB</source>
        <translation>: the picture is larger than %1 MB</translation>
    </message>
    <message>
        <source>无法读取文件：%1（%2）</source>
        <translation>Cannot read the file: %1 (%2)</translation>
    </message>
</context>
<context>
    <name>TLabelStore</name>
    <message>
        <source>默认模板</source>
        <translation>Default</translation>
    </message>
</context>
<context>
    <name>TMaterial</name>
    <message>
        <source>下料 件%1 没有填材料，而每行原材都有材料</source>
        <translation>Part row %1 has no material, and every sheet row has one</translation>
    </message>
    <message>
        <source>下料 件%1 的材料“%2”没有对应的原材</source>
        <translation>Part row %1: no sheet row of material “%2”</translation>
    </message>
</context>
<context>
    <name>TMaterialFilter</name>
    <message>
        <source>全部材料</source>
        <translation>All materials</translation>
    </message>
</context>
<context>
    <name>TResultReports</name>
    <message>
        <source>尚未计算，没有可打印的排版图</source>
        <translation>Nothing calculated yet: no layouts to print</translation>
    </message>
    <message>
        <source>图[%1]</source>
        <translation>Layout [%1]</translation>
    </message>
    <message>
        <source>当前没有切割方案，请先计算或打开方案文件！</source>
        <translation>There is no cutting scheme; calculate or open a project file first!</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>Export finished!</translation>
    </message>
    <message>
        <source>%1 个文件已存在（%2 等），是否替换？</source>
        <translation>%1 files already exist (%2 and others). Replace them?</translation>
    </message>
    <message>
        <source>无法生成图形</source>
        <translation>the drawing could not be made</translation>
    </message>
    <message>
        <source>-余料</source>
        <translation>-offcuts</translation>
    </message>
    <message>
        <source>-未切割</source>
        <translation>-uncut</translation>
    </message>
</context>
<context>
    <name>TResultView</name>
    <message>
        <source>显示序号</source>
        <translation>Show numbers</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>Show names</translation>
    </message>
    <message>
        <source>显示备注</source>
        <translation>Show notes</translation>
    </message>
    <message>
        <source>显示备注2</source>
        <translation>Show note 2</translation>
    </message>
    <message>
        <source>显示备注3</source>
        <translation>Show note 3</translation>
    </message>
    <message>
        <source>显示尺寸</source>
        <translation>Show sizes</translation>
    </message>
    <message>
        <source>显示余料</source>
        <translation>Show offcuts</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>Thumbnails</translation>
    </message>
    <message>
        <source>余料尺寸</source>
        <translation>Offcuts</translation>
    </message>
    <message>
        <source>未切割尺寸</source>
        <translation>Uncut parts</translation>
    </message>
    <message>
        <source>切割顺序</source>
        <translation>Cut order</translation>
    </message>
    <message>
        <source>尺寸汇总</source>
        <translation>Size summary</translation>
    </message>
    <message>
        <source>包含序号</source>
        <translation>With numbers</translation>
    </message>
    <message>
        <source>包含名称</source>
        <translation>With names</translation>
    </message>
    <message>
        <source>包含尺寸</source>
        <translation>With sizes</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>Show </translation>
    </message>
    <message>
        <source>提示：当前有未切割尺寸！
1.原材可用量是否足够用？
2.未切割尺寸是否大于原材尺寸？</source>
        <translation>Note: some parts are uncut!
1. Is there enough stock?
2. Are the uncut parts larger than the sheets?</translation>
    </message>
    <message>
        <source>缩略图:%1</source>
        <translation>Thumbnails: %1</translation>
    </message>
    <message>
        <source>图[%1]</source>
        <translation>Layout [%1]</translation>
    </message>
    <message>
        <source>缩略图:0</source>
        <translation>Thumbnails: 0</translation>
    </message>
    <message>
        <source>方案与当前下料单不一致，请重新计算</source>
        <translation>The scheme does not fit the lists as they are now: calculate again</translation>
    </message>
</context>
<context>
    <name>TServerAddress</name>
    <message>
        <source>不是 postgresql://用户@主机/数据库 形式的地址</source>
        <translation>is not an address of the form postgresql://user@host/database</translation>
    </message>
    <message>
        <source>地址中没有数据库名</source>
        <translation>the address names no database</translation>
    </message>
    <message>
        <source>地址中没有用户名</source>
        <translation>the address names no user</translation>
    </message>
</context>
<context>
    <name>TStockCommands</name>
    <message>
        <source>当前没有切割方案，没有可冲减的库存。</source>
        <translation>There is no cutting scheme, so no stock to deduct.</translation>
    </message>
    <message>
        <source>方案所用的原材都不是从库存中选择的，没有可冲减的库存。</source>
        <translation>None of the scheme&apos;s sheets was chosen from stock, so there is no stock to deduct.</translation>
    </message>
    <message>
        <source>库存不足：
%1
仍要冲减吗？冲减后库存将小于零。</source>
        <translation>Not enough stock:
%1
Deduct anyway? The stock will fall below zero.</translation>
    </message>
    <message>
        <source>这个方案在本次运行中已冲减过库存！
确定要再次冲减库存吗？</source>
        <translation>This scheme&apos;s stock was deducted already in this run!
Deduct it again?</translation>
    </message>
    <message>
        <source>确定要冲减库存吗？</source>
        <translation>Deduct the stock?</translation>
    </message>
    <message>
        <source>库存冲减完毕！请勿重复操作！</source>
        <translation>Stock deducted. Do not deduct it twice!</translation>
    </message>
    <message>
        <source>当前没有切割方案，没有可入库的余料。</source>
        <translation>There is no cutting scheme, so no offcuts to book.</translation>
    </message>
    <message>
        <source>当前方案没有可入库的余料。</source>
        <translation>The scheme has no offcuts to book.</translation>
    </message>
    <message>
        <source>这些余料在本次运行中已入库！
确定要再次将余料入库吗？</source>
        <translation>These offcuts were booked already in this run!
Book them again?</translation>
    </message>
    <message>
        <source>余料入库完毕！请勿重复操作！</source>
        <translation>Offcuts booked. Do not book them twice!</translation>
    </message>
    <message>
        <source>选择原材</source>
        <translation>From stock</translation>
    </message>
    <message>
        <source>有 %1 种原料超出表格，未能填入。
请在“参数设置”的“设置数据表格”中增加表格行数。</source>
        <translation>%1 materials did not fit the grid.
Add grid rows under Settings → Grids.</translation>
    </message>
    <message>
        <source>当前方案的余料都不是从库存原材切出的，没有可入库的余料。</source>
        <translation>None of the scheme&apos;s offcuts were cut from stock sheets: there is nothing to book.</translation>
    </message>
    <message>
        <source>打印刚入库的 %1 块余料的标签吗？</source>
        <translation>Print the labels of the %1 offcuts just booked?</translation>
    </message>
    <message>
        <source>冲减库存：%1</source>
        <translation>stock deducted: %1</translation>
    </message>
    <message>
        <source>余料入库：%1</source>
        <translation>offcuts booked: %1</translation>
    </message>
    <message>
        <source>未保存的方案</source>
        <translation>unsaved scheme</translation>
    </message>
</context>
<context>
    <name>TbOpt</name>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>Export finished!</translation>
    </message>
</context>
<context>
    <name>TextEnvelope</name>
    <message>
        <source>“%1”中的字符 U+%2 无法保存，请删除它</source>
        <translation>The character U+%2 in &quot;%1&quot; cannot be saved; delete it</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>关于</source>
        <translation>About</translation>
    </message>
    <message>
        <source>数据库：</source>
        <translation>Database: </translation>
    </message>
    <message>
        <source>TRVKCut 板材切割优化</source>
        <translation>TRVKCut Sheet Cutting Optimiser</translation>
    </message>
    <message>
        <source>版本 </source>
        <translation>Version </translation>
    </message>
    <message>
        <source>玻璃 · 板材 · 型板 矩形下料优化</source>
        <translation>Glass · board · plate: rectangular cutting</translation>
    </message>
</context>
<context>
    <name>TfrmBackData</name>
    <message>
        <source>数据备份</source>
        <translation>Back up data</translation>
    </message>
    <message>
        <source>浏览(&amp;V)</source>
        <translation>Bro&amp;wse</translation>
    </message>
    <message>
        <source>备份路径</source>
        <translation>Backup place</translation>
    </message>
    <message>
        <source>备份到：</source>
        <translation>Back up to:</translation>
    </message>
    <message>
        <source>备份(&amp;B)</source>
        <translation>&amp;Back up</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>备份进度：</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>请选择备份位置!</source>
        <translation>Choose where to back up!</translation>
    </message>
    <message>
        <source>数据备份成功!</source>
        <translation>Data backed up!</translation>
    </message>
    <message>
        <source>备份失败，请检查备份路径是否存在？
</source>
        <translation>The backup failed; does the folder exist?
</translation>
    </message>
</context>
<context>
    <name>TfrmBookOffcuts</name>
    <message>
        <source>余料入库</source>
        <translation>Book offcuts</translation>
    </message>
    <message>
        <source>入库</source>
        <translation>Book</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>块数</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>库位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>取消勾选的余料不入库；库位可以直接改写。</source>
        <translation>Unticked offcuts are not booked; type over a place to change it.</translation>
    </message>
</context>
<context>
    <name>TfrmCateAdd</name>
    <message>
        <source>新增类别</source>
        <translation>Add category</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>类别名称：</source>
        <translation>Category name:</translation>
    </message>
    <message>
        <source>请输入类别名称！</source>
        <translation>Enter the category name!</translation>
    </message>
</context>
<context>
    <name>TfrmCulcControler</name>
    <message>
        <source>计算控制器</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>已用时间（分:秒）</source>
        <translation>Time used (min:s)</translation>
    </message>
    <message>
        <source>最佳利用率 : 切割图数</source>
        <translation>Best utilisation : patterns</translation>
    </message>
    <message>
        <source>搜索计算</source>
        <translation>Searching</translation>
    </message>
    <message>
        <source>总进度：</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>用时：</source>
        <translation>Time:</translation>
    </message>
    <message>
        <source>最佳：</source>
        <translation>Best:</translation>
    </message>
    <message>
        <source>接受当前方案</source>
        <translation>Accept this scheme</translation>
    </message>
    <message>
        <source>取消本次计算</source>
        <translation>Cancel this run</translation>
    </message>
    <message>
        <source>一遍搜索</source>
        <translation>Search pass</translation>
    </message>
    <message>
        <source>深度优化</source>
        <translation>Deep search</translation>
    </message>
    <message>
        <source>%1 / %2 秒</source>
        <translation>%1 / %2 s</translation>
    </message>
</context>
<context>
    <name>TfrmDatabase</name>
    <message>
        <source>数据库</source>
        <translation>Database</translation>
    </message>
    <message>
        <source>本机数据库（%1）</source>
        <translation>Local database (%1)</translation>
    </message>
    <message>
        <source>共享数据库（PostgreSQL 服务器，多台电脑共用库存）</source>
        <translation>Shared database (a PostgreSQL server: several computers share one stock)</translation>
    </message>
    <message>
        <source>服务器：</source>
        <translation>Server:</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>Port:</translation>
    </message>
    <message>
        <source>数据库名：</source>
        <translation>Database name:</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>User name:</translation>
    </message>
    <message>
        <source>密码不保存在本程序中，请写在 PostgreSQL 的密码文件里（Windows：%APPDATA%\postgresql\pgpass.conf；Linux：~/.pgpass）。</source>
        <translation>The password is not kept by this program: write it into PostgreSQL&apos;s password file (Windows: %APPDATA%\postgresql\pgpass.conf; Linux: ~/.pgpass).</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>Test connection</translation>
    </message>
    <message>
        <source>导入本机数据</source>
        <translation>Import local data</translation>
    </message>
    <message>
        <source>把本机数据库的设置、原料、余料、标签模板和库存流水导入空的共享数据库</source>
        <translation>Import the local database&apos;s settings, materials, offcuts, label templates and stock ledger into an empty shared database</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>请输入服务器！</source>
        <translation>Please enter the server!</translation>
    </message>
    <message>
        <source>请输入数据库名！</source>
        <translation>Please enter the database name!</translation>
    </message>
    <message>
        <source>请输入用户名！</source>
        <translation>Please enter the user name!</translation>
    </message>
    <message>
        <source>已连接共享数据库 %1。</source>
        <translation>Connected to the shared database %1.</translation>
    </message>
    <message>
        <source>无法连接共享数据库 %1：%2</source>
        <translation>Cannot connect to the shared database %1: %2</translation>
    </message>
    <message>
        <source>数据库的选择无法保存：%1</source>
        <translation>The choice of database cannot be saved: %1</translation>
    </message>
    <message>
        <source>把本机数据库 %1 的设置、原料、余料、标签模板和库存流水导入共享数据库 %2 吗？</source>
        <translation>Import the settings, materials, offcuts, label templates and stock ledger of the local database %1 into the shared database %2?</translation>
    </message>
    <message>
        <source>正在导入本机数据…</source>
        <translation>Importing the local data…</translation>
    </message>
    <message>
        <source>本机数据没有导入：%1</source>
        <translation>The local data was not imported: %1</translation>
    </message>
    <message>
        <source>本机数据已导入共享数据库 %1，本机从现在起使用共享数据库。</source>
        <translation>The local data was imported into the shared database %1; this computer uses the shared database from now on.</translation>
    </message>
</context>
<context>
    <name>TfrmEditYlKcl</name>
    <message>
        <source>修改余料库存量</source>
        <translation>Change offcut stock</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>库存量：</source>
        <translation>Stock:</translation>
    </message>
    <message>
        <source>请输入库存量！</source>
        <translation>Enter the stock!</translation>
    </message>
</context>
<context>
    <name>TfrmFile</name>
    <message>
        <source>备份文件位置</source>
        <translation>Backup folder</translation>
    </message>
    <message>
        <source>选择(&amp;S)</source>
        <translation>&amp;Select</translation>
    </message>
</context>
<context>
    <name>TfrmImportJob</name>
    <message>
        <source>导入下料尺寸或原材尺寸</source>
        <translation>Import parts or stock sheets</translation>
    </message>
    <message>
        <source>工作簿或表格|*.xlsx;*.xlsm;*.xls;*.ods;*.csv;*.txt</source>
        <translation>Workbook or table|*.xlsx;*.xlsm;*.xls;*.ods;*.csv;*.txt</translation>
    </message>
    <message>
        <source>下料尺寸</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>原材尺寸</source>
        <translation>Stock sheets</translation>
    </message>
    <message>
        <source>导入(&amp;I)</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>导入到：</source>
        <translation>Import into:</translation>
    </message>
    <message>
        <source>缺少“%1”列！</source>
        <translation>No &quot;%1&quot; column!</translation>
    </message>
    <message>
        <source>没有可导入的数据。</source>
        <translation>No data to import.</translation>
    </message>
</context>
<context>
    <name>TfrmImportTable</name>
    <message>
        <source>浏览..</source>
        <translation>Browse...</translation>
    </message>
    <message>
        <source>去掉Excel标题头</source>
        <translation>Skip the header row</translation>
    </message>
    <message>
        <source>鼠标右击，快捷菜单</source>
        <translation>Right-click for the menu</translation>
    </message>
    <message>
        <source>删除该行</source>
        <translation>Delete this row</translation>
    </message>
    <message>
        <source>Excel文件：</source>
        <translation>Excel file:</translation>
    </message>
    <message>
        <source>工作表：</source>
        <translation>Worksheet:</translation>
    </message>
    <message>
        <source>数据导入失败！请检查数据格式是否正确？
</source>
        <translation>The import failed! Is the data in the right form?
</translation>
    </message>
    <message>
        <source>工作簿中没有数据：%1</source>
        <translation>The workbook holds no data: %1</translation>
    </message>
</context>
<context>
    <name>TfrmImportYl</name>
    <message>
        <source>导入原材数据</source>
        <translation>Import stock sheets</translation>
    </message>
    <message>
        <source>Excel文件|*.xls|Excel 2007|*.xlsx|OpenDocument 表格|*.ods|文本表格|*.csv;*.txt</source>
        <translation>Excel file|*.xls|Excel 2007|*.xlsx|OpenDocument spreadsheet|*.ods|Text table|*.csv;*.txt</translation>
    </message>
    <message>
        <source>开始导入(&amp;I)</source>
        <translation>&amp;Import</translation>
    </message>
    <message>
        <source>材料类别：</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>请选择材料类别！</source>
        <translation>Choose a category!</translation>
    </message>
    <message>
        <source>原材缺少“长度”列！</source>
        <translation>The sheets lack a Length column!</translation>
    </message>
    <message>
        <source>原材缺少“宽度”列！</source>
        <translation>The sheets lack a Width column!</translation>
    </message>
    <message>
        <source>没有可导入的数据。</source>
        <translation>No data to import.</translation>
    </message>
    <message>
        <source>数据导入成功！请勿重复操作！
共导入 %1 行。</source>
        <translation>Import finished. Do not import twice!
%1 rows imported.</translation>
    </message>
    <message>
        <source>
以下 %1 行未导入：
</source>
        <translation>
%1 rows were not imported:
</translation>
    </message>
</context>
<context>
    <name>TfrmLabelPrint</name>
    <message>
        <source>打印标签</source>
        <translation>Print labels</translation>
    </message>
    <message>
        <source>普通打印机</source>
        <translation>Ordinary printer</translation>
    </message>
    <message>
        <source>条码打印机</source>
        <translation>Label printer</translation>
    </message>
    <message>
        <source>标签模板：</source>
        <translation>Template:</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>Save template</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>New template</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation>Delete template</translation>
    </message>
    <message>
        <source>参数设置(毫米)</source>
        <translation>Layout (mm)</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>Rows:</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>Columns:</translation>
    </message>
    <message>
        <source>标签宽：</source>
        <translation>Label width:</translation>
    </message>
    <message>
        <source>标签高：</source>
        <translation>Label height:</translation>
    </message>
    <message>
        <source>左间距：</source>
        <translation>Left gap:</translation>
    </message>
    <message>
        <source>上间距：</source>
        <translation>Top gap:</translation>
    </message>
    <message>
        <source>条码宽度比率：</source>
        <translation>Barcode width ratio:</translation>
    </message>
    <message>
        <source>标签参数设置图例</source>
        <translation>Label layout</translation>
    </message>
    <message>
        <source>零件标签</source>
        <translation>Part labels</translation>
    </message>
    <message>
        <source>余料标签</source>
        <translation>Offcut labels</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>数据来源：</source>
        <translation>Source:</translation>
    </message>
    <message>
        <source>确定要将修改 %1 吗？</source>
        <translation>Save the changes to %1?</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation> saved.</translation>
    </message>
    <message>
        <source>模板名称：</source>
        <translation>Template name:</translation>
    </message>
    <message>
        <source>重命名模板</source>
        <translation>Rename template</translation>
    </message>
    <message>
        <source>至少要保留一个标签模板，不能删除！</source>
        <translation>At least one label template must stay; it cannot be deleted!</translation>
    </message>
    <message>
        <source>确定要删除标签模板 %1 吗？删除后无法恢复！</source>
        <translation>Delete the label template %1? This cannot be undone!</translation>
    </message>
    <message>
        <source>A4 纸可排 %1 列 × %2 行</source>
        <translation>A4 holds %1 columns × %2 rows</translation>
    </message>
    <message>
        <source>A4 纸只能排 %1 列 × %2 行，多出的标签会被裁掉</source>
        <translation>A4 holds only %1 columns × %2 rows; the rest is cut off</translation>
    </message>
    <message>
        <source>数据：[%1]</source>
        <translation>Data: [%1]</translation>
    </message>
    <message>
        <source>标签超过 %1 张，只列出前 %1 张。</source>
        <translation>More than %1 labels; only the first %1 are listed.</translation>
    </message>
    <message>
        <source>没有要打印的标签！</source>
        <translation>No labels to print!</translation>
    </message>
    <message>
        <source>A4 纸只能排 %1 列 × %2 行标签，现设为 %3 列 × %4 行，多出的标签会被裁掉。
仍要打印吗？</source>
        <translation>An A4 sheet holds only %1 columns × %2 rows of labels; %3 columns × %4 rows are set and the rest would be cut off.
Print anyway?</translation>
    </message>
    <message>
        <source>找不到该图片！</source>
        <translation>Picture not found!</translation>
    </message>
    <message>
        <source>标签模板“%1”已修改，是否保存？</source>
        <translation>The label template &quot;%1&quot; has changed. Save it?</translation>
    </message>
    <message>
        <source>打印刚入库余料的标签</source>
        <translation>Labels of the offcuts just booked</translation>
    </message>
</context>
<context>
    <name>TfrmLedger</name>
    <message>
        <source>库存流水</source>
        <translation>Stock ledger</translation>
    </message>
    <message>
        <source>全部物料</source>
        <translation>all items</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>工作站</source>
        <translation>Station</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>User</translation>
    </message>
    <message>
        <source>物料</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>变动前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>变动后</source>
        <translation>After</translation>
    </message>
    <message>
        <source>变动</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>Reason</translation>
    </message>
    <message>
        <source>物料：</source>
        <translation>Item:</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Excel文件|*.xls</source>
        <translation>Excel file|*.xls</translation>
    </message>
    <message>
        <source>库存流水.xls</source>
        <translation>stock-ledger.xls</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>Export finished!</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>TRVKCut 板材切割优化</source>
        <translation>TRVKCut Sheet Cutting Optimiser</translation>
    </message>
    <message>
        <source>TRVKCut 下料优化系统</source>
        <translation>TRVKCut cutting optimiser</translation>
    </message>
    <message>
        <source>技术支持：trvkcut.example.com</source>
        <translation>Support: trvkcut.example.com</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>Save the job</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>深度优化</source>
        <translation>Deep search</translation>
    </message>
    <message>
        <source>计算之后继续搜索省料的方案，时间在设置中调整</source>
        <translation>After the calculation, go on searching for a scheme that saves material; its time is set in Settings</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>Labels</translation>
    </message>
    <message>
        <source>绘制</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>导入CSV…</source>
        <translation>Import CSV…</translation>
    </message>
    <message>
        <source>导出CSV…</source>
        <translation>Export CSV…</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>优化计算(&amp;C)</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>计算(&amp;E)</source>
        <translation>&amp;Calculate</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>打印排版图</source>
        <translation>Print layouts</translation>
    </message>
    <message>
        <source>打印(&amp;P)</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>报表(&amp;R)</source>
        <translation>&amp;Reports</translation>
    </message>
    <message>
        <source>物料(&amp;O)</source>
        <translation>St&amp;ock</translation>
    </message>
    <message>
        <source>原材库存</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>冲减库存</source>
        <translation>Deduct stock</translation>
    </message>
    <message>
        <source>余料入库</source>
        <translation>Book offcuts</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>&amp;Tools</translation>
    </message>
    <message>
        <source>标签打印</source>
        <translation>Print labels</translation>
    </message>
    <message>
        <source>尺寸合并工具</source>
        <translation>Size merge tool</translation>
    </message>
    <message>
        <source>数据维护(&amp;D)</source>
        <translation>&amp;Data</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>Back up data</translation>
    </message>
    <message>
        <source>数据还原</source>
        <translation>Restore data</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>默认配置(&amp;D)</source>
        <translation>&amp;Defaults</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>性能计时(&amp;T)</source>
        <translation>&amp;Timers</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>导出切割方案(有图示无明细)</source>
        <translation>Export scheme (drawings)</translation>
    </message>
    <message>
        <source>导出切割方案(有图示有明细)</source>
        <translation>Export scheme (drawings and details)</translation>
    </message>
    <message>
        <source>导出余料尺寸</source>
        <translation>Export offcuts</translation>
    </message>
    <message>
        <source>导出未切割尺寸</source>
        <translation>Export uncut parts</translation>
    </message>
    <message>
        <source>导出排版图(DXF)</source>
        <translation>Export layouts (DXF)</translation>
    </message>
    <message>
        <source>导出排版图(SVG)</source>
        <translation>Export layouts (SVG)</translation>
    </message>
    <message>
        <source>原材尺寸</source>
        <translation>Stock sheets</translation>
    </message>
    <message>
        <source>下料尺寸</source>
        <translation>Parts</translation>
    </message>
    <message>
        <source>切割方案</source>
        <translation>Cutting scheme</translation>
    </message>
    <message>
        <source>库存不足：</source>
        <translation>Not enough stock: </translation>
    </message>
    <message>
        <source>信息提示！</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>软件访问数据库受到限制，请检查您的权限！</source>
        <translation>The program may not access its database; check your rights!</translation>
    </message>
    <message>
        <source>是否保存对当前下料单的修改？</source>
        <translation>Save the changes to this job?</translation>
    </message>
    <message>
        <source>确定要新建下料单吗？</source>
        <translation>Start a new job?</translation>
    </message>
    <message>
        <source>无法打开文件：%1：文件已损坏，或不是本程序的项目文件
%2</source>
        <translation>Cannot open the file %1: it is damaged or not a project file of this program
%2</translation>
    </message>
    <message>
        <source>原材尺寸多出表格 %1 行</source>
        <translation>%1 sheet rows more than the grid holds</translation>
    </message>
    <message>
        <source>下料尺寸多出表格 %1 行</source>
        <translation>%1 part rows more than the grid holds</translation>
    </message>
    <message>
        <source>未完整打开 %1：%2，保存时请另选文件名</source>
        <translation>%1 was not opened whole (%2); save it under another name</translation>
    </message>
    <message>
        <source>该文件的切割参数与当前设置不同：
%1
是否采用文件中的参数？</source>
        <translation>The file&apos;s cutting parameters differ from the current settings:
%1
Use the file&apos;s parameters?</translation>
    </message>
    <message>
        <source>（计算时采用当前设置的切割参数）</source>
        <translation> (calculated with the current settings)</translation>
    </message>
    <message>
        <source>无法导入CSV文件：</source>
        <translation>Cannot import the CSV file: </translation>
    </message>
    <message>
        <source>有 %1 行原材尺寸和 %2 行下料尺寸超出表格，未能导入。
请在“参数设置”的“设置数据表格”中增加表格行数。</source>
        <translation>%1 sheet rows and %2 part rows did not fit the grids and were not imported.
Add grid rows under Settings → Grids.</translation>
    </message>
    <message>
        <source>%1表格中已有数据，导入的数据将替换它们。确定要导入吗？</source>
        <translation>The %1 grid already holds data; the imported rows will replace it. Import?</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>已导入 %1 行%2。</source>
        <translation>%1 rows imported into %2.</translation>
    </message>
    <message>
        <source>
有 %1 行超出表格，未能导入。请在“参数设置”的“设置数据表格”中增加表格行数。</source>
        <translation>
%1 rows did not fit the grid and were not imported. Add grid rows under Settings → Grids.</translation>
    </message>
    <message>
        <source>
以下 %1 行未导入：
</source>
        <translation>
%1 rows were not imported:
</translation>
    </message>
    <message>
        <source>性能计时</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>无法打开浏览器。请将网址复制到浏览器中打开：
%1</source>
        <translation>No browser could be opened. Copy the address into a browser:
%1</translation>
    </message>
    <message>
        <source>数据库…</source>
        <translation>Database…</translation>
    </message>
    <message>
        <source>报价单…</source>
        <translation>Quote…</translation>
    </message>
    <message>
        <source>当前没有切割方案，请先计算或打开方案文件！</source>
        <translation>There is no cutting scheme. Calculate one or open a project file first!</translation>
    </message>
</context>
<context>
    <name>TfrmMaterialForm</name>
    <message>
        <source>自动编号</source>
        <translation>Number automatically</translation>
    </message>
    <message>
        <source>类别：</source>
        <translation>Category:</translation>
    </message>
    <message>
        <source>代码：</source>
        <translation>Code:</translation>
    </message>
    <message>
        <source>名称/规格：</source>
        <translation>Name/spec:</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>Thickness:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Colour:</translation>
    </message>
    <message>
        <source>库存量：</source>
        <translation>Stock:</translation>
    </message>
    <message>
        <source>单价：</source>
        <translation>Price:</translation>
    </message>
    <message>
        <source>(元/㎡)     </source>
        <translation>(per m²)     </translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>是否常用：</source>
        <translation>Frequently used:</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>请选择类别！</source>
        <translation>Choose a category!</translation>
    </message>
    <message>
        <source>请输入原料长度！</source>
        <translation>Enter the sheet&apos;s length!</translation>
    </message>
    <message>
        <source>请输入原料宽度！</source>
        <translation>Enter the sheet&apos;s width!</translation>
    </message>
    <message>
        <source>请输入库存量！</source>
        <translation>Enter the stock!</translation>
    </message>
</context>
<context>
    <name>TfrmPrintSelPbt</name>
    <message>
        <source>选择排版图</source>
        <translation>Choose layouts</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>导出未切割尺寸</source>
        <translation>Export uncut parts</translation>
    </message>
    <message>
        <source>导出已切割尺寸</source>
        <translation>Export cut parts</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Excel电子表格|*.xls</source>
        <translation>Excel spreadsheet|*.xls</translation>
    </message>
    <message>
        <source>[Tarvek]保存</source>
        <translation>[Tarvek] Save</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>Export finished!</translation>
    </message>
    <message>
        <source>-已切割</source>
        <translation>-cut</translation>
    </message>
</context>
<context>
    <name>TfrmQuote</name>
    <message>
        <source>报价单</source>
        <translation>Quote</translation>
    </message>
    <message>
        <source>按所用原材计价</source>
        <translation>By the sheets used</translation>
    </message>
    <message>
        <source>按成品面积计价</source>
        <translation>By the pieces&apos; area</translation>
    </message>
    <message>
        <source>客户：</source>
        <translation>Customer:</translation>
    </message>
    <message>
        <source>计价方式：</source>
        <translation>Pricing:</translation>
    </message>
    <message>
        <source>每块最小计价面积(m²)：</source>
        <translation>Least area charged a piece (m²):</translation>
    </message>
    <message>
        <source>切割费(每米)：</source>
        <translation>Cutting (per metre):</translation>
    </message>
    <message>
        <source>税率(%)：</source>
        <translation>Tax rate (%):</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>Export to Excel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Excel 工作簿|*.xlsx</source>
        <translation>Excel workbook|*.xlsx</translation>
    </message>
    <message>
        <source>-报价单</source>
        <translation>-quote</translation>
    </message>
    <message>
        <source>报价单已导出：%1</source>
        <translation>The quote was exported: %1</translation>
    </message>
</context>
<context>
    <name>TfrmRestoreData</name>
    <message>
        <source>数据还原失败，请检查路径是否存在？</source>
        <translation>The restore failed; does the file exist?</translation>
    </message>
    <message>
        <source>数据还原</source>
        <translation>Restore data</translation>
    </message>
    <message>
        <source>浏览(&amp;V)</source>
        <translation>Bro&amp;wse</translation>
    </message>
    <message>
        <source>数据文件位置</source>
        <translation>Data file</translation>
    </message>
    <message>
        <source>数据路径：</source>
        <translation>Data file:</translation>
    </message>
    <message>
        <source>还原(&amp;R)</source>
        <translation>&amp;Restore</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>还原进度：</source>
        <translation>Progress:</translation>
    </message>
    <message>
        <source>备份文件|*.bak</source>
        <translation>Backup file|*.bak</translation>
    </message>
    <message>
        <source>请选择数据文件!</source>
        <translation>Choose the data file!</translation>
    </message>
    <message>
        <source>数据还原成功!</source>
        <translation>Data restored!</translation>
    </message>
    <message>
        <source>%1 不是共享数据库的备份文件</source>
        <translation>%1 is not a backup of the shared database</translation>
    </message>
    <message>
        <source>数据还原：%1</source>
        <translation>data restored: %1</translation>
    </message>
    <message>
        <source>数据已还原，但库存流水没有记下还原带来的变动：%1</source>
        <translation>The data was restored, but the stock ledger did not record the changes it made: %1</translation>
    </message>
    <message>
        <source>还原会替换%1 的全部数据，每个工作站都将看到还原后的库存。确定还原吗？</source>
        <translation>The restore replaces all data of %1; every workstation will see the restored stock. Restore?</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>设置计算参数</source>
        <translation>Calculation</translation>
    </message>
    <message>
        <source>设置数据表格</source>
        <translation>Grids</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>优先方案</source>
        <translation>Priority</translation>
    </message>
    <message>
        <source>利用率最高</source>
        <translation>Best utilisation</translation>
    </message>
    <message>
        <source>切割图最少</source>
        <translation>Fewest patterns</translation>
    </message>
    <message>
        <source>按价格最低</source>
        <translation>Lowest price</translation>
    </message>
    <message>
        <source>损耗设置</source>
        <translation>Losses</translation>
    </message>
    <message>
        <source>切割误差：</source>
        <translation>Tolerance:</translation>
    </message>
    <message>
        <source>余料可再利用尺寸：</source>
        <translation>Smallest reusable offcut:</translation>
    </message>
    <message>
        <source>默认设置</source>
        <translation>Defaults</translation>
    </message>
    <message>
        <source>计算结束后，铃音提示！</source>
        <translation>Ring when the calculation ends</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> s</translation>
    </message>
    <message>
        <source>“深度优化”在计算之后继续搜索省料方案的时间</source>
        <translation>How long Deep search goes on looking for a scheme that saves material after the calculation</translation>
    </message>
    <message>
        <source>排版图字体大小：</source>
        <translation>Layout font size:</translation>
    </message>
    <message>
        <source>计算时间调节器：</source>
        <translation>Search passes:</translation>
    </message>
    <message>
        <source>深度优化时间：</source>
        <translation>Deep search time:</translation>
    </message>
    <message>
        <source>锯切设置</source>
        <translation>Saw</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>Across</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>Along</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Free</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>Horizontal strips</translation>
    </message>
    <message>
        <source>竖条</source>
        <translation>Vertical strips</translation>
    </message>
    <message>
        <source>按靠尺分组：同一阶段中靠尺位置相同的刀连着切，少调靠尺</source>
        <translation>Grouped by fence: within a stage, cuts at one fence setting follow each other, so the fence is set less often</translation>
    </message>
    <message>
        <source>锯缝宽度(mm)：</source>
        <translation>Kerf (mm):</translation>
    </message>
    <message>
        <source>修边(mm)：</source>
        <translation>Trims (mm):</translation>
    </message>
    <message>
        <source>首刀方向：</source>
        <translation>First cut:</translation>
    </message>
    <message>
        <source>排版方式：</source>
        <translation>Layout:</translation>
    </message>
    <message>
        <source>切割顺序：</source>
        <translation>Cut order:</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>当前名称</source>
        <translation>Current name</translation>
    </message>
    <message>
        <source>修改为</source>
        <translation>Change to</translation>
    </message>
    <message>
        <source>是否显示</source>
        <translation>Shown</translation>
    </message>
    <message>
        <source>原材表格</source>
        <translation>Sheet grid</translation>
    </message>
    <message>
        <source>零件表格</source>
        <translation>Part grid</translation>
    </message>
    <message>
        <source>表格行数</source>
        <translation>Grid rows</translation>
    </message>
    <message>
        <source>锯缝宽度应为 0 到 %1 之间的数字（mm）！</source>
        <translation>The kerf must be a number from 0 to %1 (mm)!</translation>
    </message>
    <message>
        <source>修边应为 0 到 %1 之间的整数（mm），至多为最小原材短边的三分之一！</source>
        <translation>A trim must be a whole number from 0 to %1 (mm), at most a third of the smallest sheet&apos;s shorter side!</translation>
    </message>
    <message>
        <source>修边应为 0 到 %1 之间的整数（mm）！</source>
        <translation>A trim must be a whole number from 0 to %1 (mm)!</translation>
    </message>
    <message>
        <source>表格行数应为 %1 到 %2 之间的整数！</source>
        <translation>Grid rows must be a whole number from %1 to %2!</translation>
    </message>
    <message>
        <source>切割误差应为 0 到 %1 之间的整数（mm）！</source>
        <translation>The tolerance must be a whole number from 0 to %1 (mm)!</translation>
    </message>
    <message>
        <source>数据库中没有设置记录，设置未保存。</source>
        <translation>The database holds no settings row; the settings were not saved.</translation>
    </message>
    <message>
        <source>设置成功！</source>
        <translation>Settings saved.</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>System</translation>
    </message>
    <message>
        <source>界面语言：</source>
        <translation>Language:</translation>
    </message>
    <message>
        <source>下次启动时生效</source>
        <translation>takes effect at the next start</translation>
    </message>
    <message>
        <source>计算后自动保存</source>
        <translation>Save after calculating</translation>
    </message>
    <message>
        <source>已打开或保存过的下料单，计算得到新方案后立即写回它的文件</source>
        <translation>A job that has a file is written back to it as soon as a calculation gives it a new scheme</translation>
    </message>
    <message>
        <source>余料集中</source>
        <translation>Keep offcuts in one piece</translation>
    </message>
    <message>
        <source>同样好的方案中，取余料块数少、单块大的；利用率低的单张原材把零件排向一角</source>
        <translation>Of equally good schemes take the one with fewer, larger offcuts; sparse single sheets get their parts packed into a corner</translation>
    </message>
    <message>
        <source>封边/磨边类型</source>
        <translation>Edge work types</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>扣除厚度(mm)</source>
        <translation>Thickness taken off (mm)</translation>
    </message>
    <message>
        <source>每边加长(mm)</source>
        <translation>Overlength per side (mm)</translation>
    </message>
    <message>
        <source>单价(每米)</source>
        <translation>Price per metre</translation>
    </message>
    <message>
        <source>下料表格的“封边”列用行号（1–9）指定每条边的类型，例如 1120。</source>
        <translation>The part grid&apos;s &quot;Edges&quot; column names each side&apos;s type by its row number (1–9), for example 1120.</translation>
    </message>
    <message>
        <source>封边/磨边类型第 %1 行“%2”：&apos;%3&apos; 应为 0 到 %4 之间的数字！</source>
        <translation>Edge work types row %1 &quot;%2&quot;: &apos;%3&apos; should be a number from 0 to %4!</translation>
    </message>
</context>
<context>
    <name>TfrmToolMerge</name>
    <message>
        <source>序号</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>相同尺寸合并工具</source>
        <translation>Merge equal sizes</translation>
    </message>
    <message>
        <source>例如：300*200需12张，300*200需13张两条相同尺寸，通过本工具可合并为300*200需25张。</source>
        <translation>For example, 300*200 ×12 and 300*200 ×13 are the same size; this tool merges them into 300*200 ×25.</translation>
    </message>
    <message>
        <source>合并前：</source>
        <translation>Before merging:</translation>
    </message>
    <message>
        <source>合并后：</source>
        <translation>After merging:</translation>
    </message>
    <message>
        <source>全部清空</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>从Excel粘贴</source>
        <translation>Paste from Excel</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>Calculate</translation>
    </message>
    <message>
        <source>导出结果</source>
        <translation>Export result</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的尺寸，请先在Excel中复制长度、宽度和数量。</source>
        <translation>The clipboard holds no sizes to paste; copy length, width and quantity in Excel first.</translation>
    </message>
    <message>
        <source>没有可导出的合并结果，请先按“计算”。</source>
        <translation>No merged result to export; press Calculate first.</translation>
    </message>
    <message>
        <source>csv(Excel文件)|*.csv</source>
        <translation>CSV (Excel file)|*.csv</translation>
    </message>
</context>
<context>
    <name>TfrmWuLiao</name>
    <message>
        <source>全部类别</source>
        <translation>All categories</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>原材长</source>
        <translation>Sheet length</translation>
    </message>
    <message>
        <source>原材宽</source>
        <translation>Sheet width</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>单价(元/㎡)</source>
        <translation>Price (per m²)</translation>
    </message>
    <message>
        <source>库存量</source>
        <translation>Stock</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>原料代码</source>
        <translation>Material code</translation>
    </message>
    <message>
        <source>原料名称</source>
        <translation>Material</translation>
    </message>
    <message>
        <source>余料长度</source>
        <translation>Offcut length</translation>
    </message>
    <message>
        <source>余料宽度</source>
        <translation>Offcut width</translation>
    </message>
    <message>
        <source>余料库存</source>
        <translation>Offcut stock</translation>
    </message>
    <message>
        <source>物料管理</source>
        <translation>Materials</translation>
    </message>
    <message>
        <source>新增分类</source>
        <translation>Add category</translation>
    </message>
    <message>
        <source>修改名称</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>删除类别</source>
        <translation>Delete category</translation>
    </message>
    <message>
        <source>新增原料</source>
        <translation>Add stock sheet</translation>
    </message>
    <message>
        <source>修改原料</source>
        <translation>Edit stock sheet</translation>
    </message>
    <message>
        <source>删除原料</source>
        <translation>Delete stock sheet</translation>
    </message>
    <message>
        <source>导出原料</source>
        <translation>Export materials</translation>
    </message>
    <message>
        <source>导入原料</source>
        <translation>Import materials</translation>
    </message>
    <message>
        <source>新增类别</source>
        <translation>Add category</translation>
    </message>
    <message>
        <source>原材类别</source>
        <translation>Categories</translation>
    </message>
    <message>
        <source>原材数据</source>
        <translation>Stock sheets</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>修改库存</source>
        <translation>Change stock</translation>
    </message>
    <message>
        <source>删除余料</source>
        <translation>Delete offcut</translation>
    </message>
    <message>
        <source>导出余料</source>
        <translation>Export offcuts</translation>
    </message>
    <message>
        <source>【%1】的原材数据</source>
        <translation>Stock sheets of [%1]</translation>
    </message>
    <message>
        <source>请先选择要修改的类别名称！</source>
        <translation>Choose the category to rename first!</translation>
    </message>
    <message>
        <source>请先选择要删除的类别名称！</source>
        <translation>Choose the category to delete first!</translation>
    </message>
    <message>
        <source>当前分类下有原材数据，不能删除该类别！</source>
        <translation>The category holds stock sheets; it cannot be deleted!</translation>
    </message>
    <message>
        <source>确定要删除选择的类别吗？删除后无法恢复！</source>
        <translation>Delete the chosen category? This cannot be undone!</translation>
    </message>
    <message>
        <source>请选择要修改的原料记录！</source>
        <translation>Choose the stock sheet to change!</translation>
    </message>
    <message>
        <source>请选择要删除的原料记录！</source>
        <translation>Choose the stock sheet to delete!</translation>
    </message>
    <message>
        <source>确定要删除选择的原材吗？删除后无法恢复！</source>
        <translation>Delete the chosen stock sheet? This cannot be undone!</translation>
    </message>
    <message>
        <source>Excel文件|*.xls</source>
        <translation>Excel file|*.xls</translation>
    </message>
    <message>
        <source>Tarvek报表</source>
        <translation>Tarvek report</translation>
    </message>
    <message>
        <source>请先选择要添加余料尺寸的原材记录！</source>
        <translation>Choose the stock sheet to add offcuts to first!</translation>
    </message>
    <message>
        <source>请选择要修改的余料记录！</source>
        <translation>Choose the offcut to change!</translation>
    </message>
    <message>
        <source>请选择要删除的余料记录！</source>
        <translation>Choose the offcut to delete!</translation>
    </message>
    <message>
        <source>确定要删除选择的余料吗？删除后无法恢复！</source>
        <translation>Delete the chosen offcut? This cannot be undone!</translation>
    </message>
    <message>
        <source>库位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>库存流水</source>
        <translation>Stock ledger</translation>
    </message>
</context>
<context>
    <name>TfrmYLSel</name>
    <message>
        <source>选择原料</source>
        <translation>Choose stock</translation>
    </message>
    <message>
        <source>仅显示原材</source>
        <translation>Stock sheets only</translation>
    </message>
    <message>
        <source>物料类别</source>
        <translation>Category</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>名称/规格</source>
        <translation>Name/spec</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>Thickness</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>Price</translation>
    </message>
    <message>
        <source>当前库存</source>
        <translation>In stock</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>Invert</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>共计 %1 种原料</source>
        <translation>%1 stock items</translation>
    </message>
    <message>
        <source>库位</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>余料优先</source>
        <translation>Offcuts first</translation>
    </message>
    <message>
        <source>勾选的余料排在原材前面并标为优先，计算时先用余料</source>
        <translation>Ticked offcuts go before the sheets, marked preferred, so the calculation uses them first</translation>
    </message>
    <message>
        <source>名称/规格/尺寸：</source>
        <translation>Name/size:</translation>
    </message>
    <message>
        <source>名称的一部分、扫描的余料条码（Y12-3），或最小尺寸（≥1200×600）</source>
        <translation>Part of a name, a scanned offcut code (Y12-3), or the least size (≥1200×600)</translation>
    </message>
</context>
<context>
    <name>TfrmYlAdd</name>
    <message>
        <source>新增原材</source>
        <translation>Add stock sheet</translation>
    </message>
    <message>
        <source>添加成功！</source>
        <translation>Added.</translation>
    </message>
</context>
<context>
    <name>TfrmYlEdit</name>
    <message>
        <source>修改原料</source>
        <translation>Edit stock sheet</translation>
    </message>
    <message>
        <source>修改成功！</source>
        <translation>Saved.</translation>
    </message>
</context>
<context>
    <name>TfrmYuliaoRuku</name>
    <message>
        <source>余料入库</source>
        <translation>Book offcuts</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>Length:</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>Quantity:</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>请输入长度！</source>
        <translation>Enter the length!</translation>
    </message>
    <message>
        <source>请输入宽度！</source>
        <translation>Enter the width!</translation>
    </message>
    <message>
        <source>请输入数量！</source>
        <translation>Enter the quantity!</translation>
    </message>
    <message>
        <source>库位：</source>
        <translation>Place:</translation>
    </message>
</context>
<context>
    <name>TreeList</name>
    <message>
        <source>下料总长</source>
        <translation>Part length</translation>
    </message>
    <message>
        <source>切割总长</source>
        <translation>Cut length</translation>
    </message>
    <message>
        <source>下料数量</source>
        <translation>Pieces</translation>
    </message>
    <message>
        <source>切割数量</source>
        <translation>Cut pieces</translation>
    </message>
    <message>
        <source>原材用量</source>
        <translation>Sheets used</translation>
    </message>
    <message>
        <source>利用率</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>原材名称</source>
        <translation>Sheet</translation>
    </message>
    <message>
        <source>长</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>Qty</translation>
    </message>
    <message>
        <source>零件名称</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>长(mm)</source>
        <translation>Length (mm)</translation>
    </message>
    <message>
        <source>宽(mm)</source>
        <translation>Width (mm)</translation>
    </message>
</context>
<context>
    <name>TrvkApplication</name>
    <message>
        <source>未知错误</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>TsysData</name>
    <message>
        <source>无法正常访问数据库文件，请检查是否被禁止访问？</source>
        <translation>The database file cannot be accessed; is access denied?</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>The database is in use by another program: %1</translation>
    </message>
    <message>
        <source>
请等待对方完成后重试。</source>
        <translation>
Wait until it has finished, then try again.</translation>
    </message>
    <message>
        <source>数据库操作失败：%1（%2）</source>
        <translation>Database operation failed: %1 (%2)</translation>
    </message>
    <message>
        <source> 不是本程序的数据库文件。程序使用默认设置，不改动这个文件。</source>
        <translation> is not a database of this program. The program uses its defaults and leaves the file alone.</translation>
    </message>
    <message>
        <source>
操作未完成，本次的全部修改均已撤销。</source>
        <translation>
The operation was not completed; all its changes were undone.</translation>
    </message>
    <message>
        <source>不是数据库文件</source>
        <translation>not a database file</translation>
    </message>
    <message>
        <source>数据库文件已损坏</source>
        <translation>the database file is damaged</translation>
    </message>
    <message>
        <source>不是本程序的数据库</source>
        <translation>not a database of this program</translation>
    </message>
    <message>
        <source>标签模板中有超出范围的数值</source>
        <translation>a label template holds values out of range</translation>
    </message>
    <message>
        <source>数据库中有本程序没有的对象：%1</source>
        <translation>the database holds objects this program does not make: %1</translation>
    </message>
    <message>
        <source>数据库 %1 无法升级（%2），程序使用默认设置。</source>
        <translation>The database %1 cannot be upgraded (%2); the program uses its default settings.</translation>
    </message>
    <message>
        <source>共享数据库 %1</source>
        <translation>shared database %1</translation>
    </message>
    <message>
        <source>无法访问%1：%2</source>
        <translation>Cannot access %1: %2</translation>
    </message>
    <message>
        <source>无法连接%1：%2</source>
        <translation>Cannot connect to %1: %2</translation>
    </message>
    <message>
        <source>
选“重试”再次连接，选“取消”改用本机数据库。</source>
        <translation>
Choose Retry to connect again, Cancel to use the local database.</translation>
    </message>
    <message>
        <source> 不是本程序的数据库。程序使用默认设置，不改动这个数据库。</source>
        <translation> is not a database of this program. The program uses its default settings and leaves this database unchanged.</translation>
    </message>
    <message>
        <source>与%1 的连接中断（%2）</source>
        <translation>The connection to %1 was lost (%2)</translation>
    </message>
    <message>
        <source>%1 与其他工作站的操作冲突（%2）</source>
        <translation>%1: the operation collided with another workstation&apos;s (%2)</translation>
    </message>
    <message>
        <source>%1 没有在规定时间内完成操作（%2）</source>
        <translation>%1 did not finish the operation in time (%2)</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>无法读取文件：%1（%2）</source>
        <translation>Cannot read the file: %1 (%2)</translation>
    </message>
    <message>
        <source>合并前 第%1行 %2：&apos;%3&apos; 不是有效的整数</source>
        <translation>Before merging, row %1 %2: &apos;%3&apos; is not a valid whole number</translation>
    </message>
    <message>
        <source>合并后 第%1行含有 %2 编码无法保存的字符，未保存。</source>
        <translation>After merging, row %1 holds characters %2 cannot save; nothing was saved.</translation>
    </message>
    <message>
        <source>性能计时</source>
        <translation>Timers</translation>
    </message>
    <message>
        <source>%1：%2，调用 %3 次，用时 %4 毫秒</source>
        <translation>%1: %2, %3 calls, %4 ms</translation>
    </message>
    <message>
        <source>合计：%1 毫秒</source>
        <translation>Total: %1 ms</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>content.xml：%1=&quot;%2&quot; 不是正整数</source>
        <translation>content.xml: %1=&quot;%2&quot; is not a positive whole number</translation>
    </message>
    <message>
        <source>工作表超过 %1 列</source>
        <translation>the worksheet has more than %1 columns</translation>
    </message>
    <message>
        <source>缺少 content.xml</source>
        <translation>content.xml is missing</translation>
    </message>
    <message>
        <source>工作表超过 %1 行</source>
        <translation>the worksheet has more than %1 rows</translation>
    </message>
    <message>
        <source>工作簿的单元格超过 %1 个</source>
        <translation>the workbook has more than %1 cells</translation>
    </message>
    <message>
        <source>工作簿的记录不完整（文件已损坏）</source>
        <translation>the workbook&apos;s records are incomplete (the file is damaged)</translation>
    </message>
    <message>
        <source>不是 Excel 5 到 2003 的工作簿</source>
        <translation>not an Excel 5–2003 workbook</translation>
    </message>
    <message>
        <source>共享字符串超过 %1 个</source>
        <translation>more than %1 shared strings</translation>
    </message>
    <message>
        <source>共享字符串编号 %1 无效</source>
        <translation>invalid shared string index %1</translation>
    </message>
    <message>
        <source>复合文件已损坏（%1）</source>
        <translation>the compound file is damaged (%1)</translation>
    </message>
    <message>
        <source>工作簿超过 %1 MB</source>
        <translation>the workbook is larger than %1 MB</translation>
    </message>
    <message>
        <source>复合文件中没有 Excel 工作簿</source>
        <translation>the compound file holds no Excel workbook</translation>
    </message>
    <message>
        <source>缺少工作簿部分 %1</source>
        <translation>the workbook part %1 is missing</translation>
    </message>
    <message>
        <source>%1：无效的单元格位置“%2”</source>
        <translation>%1: invalid cell reference &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1：共享字符串编号“%2”无效</source>
        <translation>%1: invalid shared string index &quot;%2&quot;</translation>
    </message>
    <message>
        <source>%1 含有文档类型声明（&lt;!DOCTYPE&gt;），不是工作簿</source>
        <translation>%1 holds a document type declaration (&lt;!DOCTYPE&gt;): not a workbook</translation>
    </message>
    <message>
        <source>%1 不完整</source>
        <translation>%1 is incomplete</translation>
    </message>
    <message>
        <source>%1 不是完好的 XML（第 %2 行：%3）</source>
        <translation>%1 is not well-formed XML (line %2: %3)</translation>
    </message>
    <message>
        <source>不是完整的工作簿（zip：%1）</source>
        <translation>not a complete workbook (zip: %1)</translation>
    </message>
    <message>
        <source>无法解压 %1（%2）</source>
        <translation>cannot unpack %1 (%2)</translation>
    </message>
    <message>
        <source>解压后超过 %1 MB，不像是工作簿</source>
        <translation>more than %1 MB unpacked; not like a workbook</translation>
    </message>
    <message>
        <source>|Excel 工作簿|*.xlsx</source>
        <translation>|Excel workbook|*.xlsx</translation>
    </message>
    <message>
        <source>无法读取文件：%1（%2）</source>
        <translation>Cannot read the file: %1 (%2)</translation>
    </message>
    <message>
        <source>不是 Excel 或 OpenDocument 工作簿</source>
        <translation>not an Excel or OpenDocument workbook</translation>
    </message>
    <message>
        <source>不是完整的工作簿（zip 文件已损坏）</source>
        <translation>not a complete workbook (the zip file is damaged)</translation>
    </message>
    <message>
        <source>不是工作簿，也不是文本表格</source>
        <translation>neither a workbook nor a text table</translation>
    </message>
    <message>
        <source>超过 %1 MB</source>
        <translation>larger than %1 MB</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>the file is empty</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>out of memory</translation>
    </message>
    <message>
        <source>单元格文字过长</source>
        <translation>cell text too long</translation>
    </message>
    <message>
        <source>数据超过 .xls 工作表的上限（%1 行、%2 列），请保存为 .xlsx</source>
        <translation>more data than an .xls worksheet holds (%1 rows, %2 columns); save as .xlsx</translation>
    </message>
    <message>
        <source>工作表名称无效：</source>
        <translation>invalid worksheet name: </translation>
    </message>
    <message>
        <source>单元格的文字超过 %1 个字符</source>
        <translation>a cell holds more than %1 characters</translation>
    </message>
    <message>
        <source>工作簿的文字超过 %1 个字符</source>
        <translation>the workbook holds more than %1 characters</translation>
    </message>
    <message>
        <source>%1：无效的行号“%2”</source>
        <translation>%1: &quot;%2&quot; is no row number</translation>
    </message>
    <message>
        <source>%1 中有元素的属性超过 %2 个，不是工作簿</source>
        <translation>%1 has an element of more than %2 attributes: not a workbook</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列的文字超过 32767 个字符</source>
        <translation>the text in row %1, column %2 is longer than 32,767 characters</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>[Tarvek]系列软件</source>
        <translation>[Tarvek] software</translation>
    </message>
</context>
<context>
    <name>trvkcut</name>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1: &quot;%2&quot; is not one of %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of millimetres from 0 to %3</source>
        <translation>%1: &quot;%2&quot; is not a whole number of millimetres from 0 to %3</translation>
    </message>
    <message>
        <source>%1: %2 comma-separated values expected</source>
        <translation>%1: %2 comma-separated values expected</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4</source>
        <translation>%1: &quot;%2&quot; is not a number from %3 to %4</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least %3</source>
        <translation>%1: &quot;%2&quot; is not a whole number of at least %3</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1: &quot;%2&quot; is not a whole number from %3 to %4</translation>
    </message>
    <message>
        <source>search passes, 30 schemes each (default 10)</source>
        <translation>search passes, 30 schemes each (default 10)</translation>
    </message>
    <message>
        <source>what wins: utilisation, fewest patterns or lowest price (default uti)</source>
        <translation>what wins: utilisation, fewest patterns or lowest price (default uti)</translation>
    </message>
    <message>
        <source>saw kerf, 0 to 20 mm (default 0)</source>
        <translation>saw kerf, 0 to 20 mm (default 0)</translation>
    </message>
    <message>
        <source>trims of every sheet&apos;s top, bottom, left and right edges in mm (default 0)</source>
        <translation>trims of every sheet&apos;s top, bottom, left and right edges in mm (default 0)</translation>
    </message>
    <message>
        <source>size tolerance, 0 to 10 mm (default 0)</source>
        <translation>size tolerance, 0 to 10 mm (default 0)</translation>
    </message>
    <message>
        <source>first cut at random, across or along the sheet (default hv)</source>
        <translation>first cut at random, across or along the sheet (default hv)</translation>
    </message>
    <message>
        <source>free layout, horizontal or vertical strips (default regular)</source>
        <translation>free layout, horizontal or vertical strips (default regular)</translation>
    </message>
    <message>
        <source>smallest reusable offcut in mm (default 100,100)</source>
        <translation>smallest reusable offcut in mm (default 100,100)</translation>
    </message>
    <message>
        <source>seed of the random search, 0 to 2^53 - 1, for a repeatable run</source>
        <translation>seed of the random search, 0 to 2^53 - 1, for a repeatable run</translation>
    </message>
    <message>
        <source>builds run at once (default: every core)</source>
        <translation>builds run at once (default: every core)</translation>
    </message>
    <message>
        <source>run the deep search for this long after the passes</source>
        <translation>run the deep search for this long after the passes</translation>
    </message>
    <message>
        <source>run the deep search for N schemes (repeatable with a seed)</source>
        <translation>run the deep search for N schemes (repeatable with a seed)</translation>
    </message>
    <message>
        <source>order of the saw&apos;s plan: fewest cuts, or grouped by fence (default cuts)</source>
        <translation>order of the saw&apos;s plan: fewest cuts, or grouped by fence (default cuts)</translation>
    </message>
    <message>
        <source>key of project files (default D3C7E5A)</source>
        <translation>key of project files (default D3C7E5A)</translation>
    </message>
    <message>
        <source>save the job with its scheme as a project file</source>
        <translation>save the job with its scheme as a project file</translation>
    </message>
    <message>
        <source>write the result as JSON to FILE, or only the JSON to standard output</source>
        <translation>write the result as JSON to FILE, or only the JSON to standard output</translation>
    </message>
    <message>
        <source>one PNG per layout in DIR</source>
        <translation>one PNG per layout in DIR</translation>
    </message>
    <message>
        <source>width of a PNG, 100 to 16000 pixels (default 1200)</source>
        <translation>width of a PNG, 100 to 16000 pixels (default 1200)</translation>
    </message>
    <message>
        <source>the PDF to write</source>
        <translation>the PDF to write</translation>
    </message>
    <message>
        <source>with each layout&apos;s parts, saw work and cutting plan</source>
        <translation>with each layout&apos;s parts, saw work and cutting plan</translation>
    </message>
    <message>
        <source>one DXF drawing per layout in DIR</source>
        <translation>one DXF drawing per layout in DIR</translation>
    </message>
    <message>
        <source>one SVG drawing per layout in DIR</source>
        <translation>one SVG drawing per layout in DIR</translation>
    </message>
    <message>
        <source>the parts of every layout</source>
        <translation>the parts of every layout</translation>
    </message>
    <message>
        <source>the offcut list (labels: one label per reusable offcut)</source>
        <translation>the offcut list (labels: one label per reusable offcut)</translation>
    </message>
    <message>
        <source>the parts left uncut</source>
        <translation>the parts left uncut</translation>
    </message>
    <message>
        <source>the label template (default: the first)</source>
        <translation>the label template (default: the first)</translation>
    </message>
    <message>
        <source>solve a job CSV, a workbook or a project file</source>
        <translation>solve a job CSV, a workbook or a project file</translation>
    </message>
    <message>
        <source>the summary or JSON of a project file&apos;s scheme</source>
        <translation>the summary or JSON of a project file&apos;s scheme</translation>
    </message>
    <message>
        <source>draw every layout as PNG, PDF, DXF or SVG</source>
        <translation>draw every layout as PNG, PDF, DXF or SVG</translation>
    </message>
    <message>
        <source>write a list as a workbook</source>
        <translation>write a list as a workbook</translation>
    </message>
    <message>
        <source>print the labels to a PDF of A4 label sheets</source>
        <translation>print the labels to a PDF of A4 label sheets</translation>
    </message>
    <message>
        <source>usage: trvkcut %1 %2 [options]
%3

options:
</source>
        <translation>usage: trvkcut %1 %2 [options]
%3

options:
</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>this text</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>commands:</translation>
    </message>
    <message>
        <source>`trvkcut COMMAND --help` lists a command&apos;s options; `trvkcut --version` prints the version and the database in use.</source>
        <translation>`trvkcut COMMAND --help` lists a command&apos;s options; `trvkcut --version` prints the version and the database in use.</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>no command given</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unknown command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 does not take %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 needs a value</translation>
    </message>
    <message>
        <source>more than one input: &quot;%1&quot;</source>
        <translation>more than one input: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>%1 takes one of --cut-parts, --offcuts and --uncut</source>
        <translation>%1 takes one of --cut-parts, --offcuts and --uncut</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>--seed: &quot;%1&quot; is not a whole number from 0 to %2</translation>
    </message>
    <message>
        <source>--width: at most %1 pixels</source>
        <translation>--width: at most %1 pixels</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>no input file given</translation>
    </message>
    <message>
        <source>render needs one of --png DIR, --pdf FILE, --dxf DIR or --svg DIR</source>
        <translation>render needs one of --png DIR, --pdf FILE, --dxf DIR or --svg DIR</translation>
    </message>
    <message>
        <source>--details goes with --pdf</source>
        <translation>--details goes with --pdf</translation>
    </message>
    <message>
        <source>export needs --cut-parts, --offcuts or --uncut</source>
        <translation>export needs --cut-parts, --offcuts or --uncut</translation>
    </message>
    <message>
        <source>export needs the workbook to write (.xls or .xlsx)</source>
        <translation>export needs the workbook to write (.xls or .xlsx)</translation>
    </message>
    <message>
        <source>--deep and --deep-iterations: give one budget</source>
        <translation>--deep and --deep-iterations: give one budget</translation>
    </message>
    <message>
        <source>labels needs --pdf FILE</source>
        <translation>labels needs --pdf FILE</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>usage:</translation>
    </message>
    <message>
        <source>pass %1/%2  best %3</source>
        <translation>pass %1/%2  best %3</translation>
    </message>
    <message>
        <source>deep search %1%  best %2</source>
        <translation>deep search %1%  best %2</translation>
    </message>
    <message>
        <source>: %1 needs a project file (.FTC)</source>
        <translation>: %1 needs a project file (.FTC)</translation>
    </message>
    <message>
        <source>: the trims leave nothing of sheet row %1 (%2 × %3)</source>
        <translation>: the trims leave nothing of sheet row %1 (%2 × %3)</translation>
    </message>
    <message>
        <source>: %1 part rows and %2 pieces are more than one calculation takes: at most %3 rows, %4 pieces and %5 rows × pieces</source>
        <translation>: %1 part rows and %2 pieces are more than one calculation takes: at most %3 rows, %4 pieces and %5 rows × pieces</translation>
    </message>
    <message>
        <source>the calculation failed: %1</source>
        <translation>the calculation failed: %1</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>cannot be made</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>the drawing could not be made</translation>
    </message>
    <message>
        <source>the image is too large</source>
        <translation>the image is too large</translation>
    </message>
    <message>
        <source>: the sheet is drawn smaller to fit %1 pixels</source>
        <translation>: the sheet is drawn smaller to fit %1 pixels</translation>
    </message>
    <message>
        <source>: cannot be read: no such database</source>
        <translation>: cannot be read: no such database</translation>
    </message>
    <message>
        <source>: cannot be used: </source>
        <translation>: cannot be used: </translation>
    </message>
    <message>
        <source>: no label template &quot;%1&quot;; there are: %2</source>
        <translation>: no label template &quot;%1&quot;; there are: %2</translation>
    </message>
    <message>
        <source>only the first %1 labels are printed</source>
        <translation>only the first %1 labels are printed</translation>
    </message>
    <message>
        <source>picture not found: %1</source>
        <translation>picture not found: %1</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 labels</translation>
    </message>
    <message>
        <source>database: %1</source>
        <translation>database: %1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standard output</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>cannot be written</translation>
    </message>
    <message>
        <source>: part row %1: no sheet row of material &quot;%2&quot;</source>
        <translation>: part row %1: no sheet row of material &quot;%2&quot;</translation>
    </message>
    <message>
        <source>of equally good schemes take the one with fewer, larger offcuts, and pack sparse single sheets into a corner</source>
        <translation>of equally good schemes take the one with fewer, larger offcuts, and pack sparse single sheets into a corner</translation>
    </message>
    <message>
        <source>the stock of the database: list, post a scheme, book its offcuts, the ledger</source>
        <translation>the stock of the database: list, post a scheme, book its offcuts, the ledger</translation>
    </message>
    <message>
        <source>: a project file (.FTC) with a scheme is needed</source>
        <translation>: a project file (.FTC) with a scheme is needed</translation>
    </message>
    <message>
        <source>: the file holds no scheme</source>
        <translation>: the file holds no scheme</translation>
    </message>
    <message>
        <source>the stock cannot be read</source>
        <translation>the stock cannot be read</translation>
    </message>
    <message>
        <source>: the scheme takes no sheet from stock</source>
        <translation>: the scheme takes no sheet from stock</translation>
    </message>
    <message>
        <source>: the scheme has no offcuts of sheets from stock</source>
        <translation>: the scheme has no offcuts of sheets from stock</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no date (yyyy-mm-dd)</source>
        <translation>--%1: &quot;%2&quot; is no date (yyyy-mm-dd)</translation>
    </message>
    <message>
        <source>usage: trvkcut stock [--db DATABASE] COMMAND [options]
the stock of the database: this computer&apos;s, or DATABASE (a database file, or
postgresql://user@host[:port]/name; the environment variable TRVKCUT_DB names one too)

commands:
  list [--json]                         materials and offcuts with their keys and counts
  post FILE.FTC [--allow-negative]      take the scheme&apos;s sheets off the stock
  book FILE.FTC [--place PLACE]         put the scheme&apos;s offcuts into stock, printing their codes
  ledger [--json] [--from DATE] [--to DATE] [--item TEXT]   the stock ledger
  --key KEY                             the key of an enciphered project file

exit codes: 0 done, 1 failed, 2 bad input, 3 refused: the stock is no longer what the
scheme needs (another station was first); nothing was changed.
</source>
        <translation>usage: trvkcut stock [--db DATABASE] COMMAND [options]
the stock of the database: this computer&apos;s, or DATABASE (a database file, or
postgresql://user@host[:port]/name; the environment variable TRVKCUT_DB names one too)

commands:
  list [--json]                         materials and offcuts with their keys and counts
  post FILE.FTC [--allow-negative]      take the scheme&apos;s sheets off the stock
  book FILE.FTC [--place PLACE]         put the scheme&apos;s offcuts into stock, printing their codes
  ledger [--json] [--from DATE] [--to DATE] [--item TEXT]   the stock ledger
  --key KEY                             the key of an enciphered project file

exit codes: 0 done, 1 failed, 2 bad input, 3 refused: the stock is no longer what the
scheme needs (another station was first); nothing was changed.
</translation>
    </message>
    <message>
        <source>no stock command given (list, post, book or ledger)</source>
        <translation>no stock command given (list, post, book or ledger)</translation>
    </message>
    <message>
        <source>unknown stock command &quot;%1&quot;</source>
        <translation>unknown stock command &quot;%1&quot;</translation>
    </message>
    <message>
        <source>stock %1 needs one project file</source>
        <translation>stock %1 needs one project file</translation>
    </message>
    <message>
        <source>stock %1 takes no file</source>
        <translation>stock %1 takes no file</translation>
    </message>
    <message>
        <source>the database of the label templates: a file or postgresql://user@host/name (default: this computer&apos;s)</source>
        <translation>the database of the label templates: a file or postgresql://user@host/name (default: this computer&apos;s)</translation>
    </message>
    <message>
        <source>the workbook to write</source>
        <translation>the workbook to write</translation>
    </message>
    <message>
        <source>charge the sheets used, or the pieces&apos; own area (default sheets)</source>
        <translation>charge the sheets used, or the pieces&apos; own area (default sheets)</translation>
    </message>
    <message>
        <source>the least area charged a piece, by the parts rule (default 0)</source>
        <translation>the least area charged a piece, by the parts rule (default 0)</translation>
    </message>
    <message>
        <source>price per metre of saw cut (default 0: none)</source>
        <translation>price per metre of saw cut (default 0: none)</translation>
    </message>
    <message>
        <source>tax added to the total (default 0)</source>
        <translation>tax added to the total (default 0)</translation>
    </message>
    <message>
        <source>the customer the quote is for</source>
        <translation>the customer the quote is for</translation>
    </message>
    <message>
        <source>a customer quote of the scheme as a PDF or a workbook</source>
        <translation>a customer quote of the scheme as a PDF or a workbook</translation>
    </message>
    <message>
        <source>quote needs one of --pdf FILE and --xlsx FILE</source>
        <translation>quote needs one of --pdf FILE and --xlsx FILE</translation>
    </message>
    <message>
        <source>: part row %1: edge type %2 is declared neither by an edge record nor in the database</source>
        <translation>: part row %1: edge type %2 is declared neither by an edge record nor in the database</translation>
    </message>
</context>
</TS>
