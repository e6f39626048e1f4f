<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CellWords</name>
    <message>
        <source>优先</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>正常</source>
        <translation>正常</translation>
    </message>
    <message>
        <source>有</source>
        <translation>有</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>CuttingPlan</name>
    <message>
        <source>不是一刀切排版</source>
        <translation>不是一刀切排版</translation>
    </message>
    <message>
        <source>条 </source>
        <translation>条 </translation>
    </message>
    <message>
        <source>件%1 </source>
        <translation>件%1 </translation>
    </message>
    <message>
        <source>余料 </source>
        <translation>余料 </translation>
    </message>
    <message>
        <source>按靠尺分组</source>
        <translation>按靠尺分组</translation>
    </message>
    <message>
        <source>最少刀数</source>
        <translation>最少刀数</translation>
    </message>
    <message>
        <source>竖</source>
        <translation>竖</translation>
    </message>
    <message>
        <source>横</source>
        <translation>横</translation>
    </message>
    <message>
        <source>修边</source>
        <translation>修边</translation>
    </message>
    <message>
        <source>；余下 </source>
        <translation>；余下 </translation>
    </message>
    <message>
        <source>步骤</source>
        <translation>步骤</translation>
    </message>
    <message>
        <source>方向</source>
        <translation>方向</translation>
    </message>
    <message>
        <source>靠尺位置</source>
        <translation>靠尺位置</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>得到</source>
        <translation>得到</translation>
    </message>
    <message>
        <source>（修边）</source>
        <translation>（修边）</translation>
    </message>
    <message>
        <source>靠尺调整 %1 次（%2）</source>
        <translation>靠尺调整 %1 次（%2）</translation>
    </message>
</context>
<context>
    <name>EdgeWork</name>
    <message>
        <source>封边“%1”应为四位数字（长边1、长边2、宽边1、宽边2 的封边类型编号，0 为不封边）</source>
        <translation>封边“%1”应为四位数字（长边1、长边2、宽边1、宽边2 的封边类型编号，0 为不封边）</translation>
    </message>
    <message>
        <source>长边1</source>
        <translation>长边1</translation>
    </message>
    <message>
        <source>长边2</source>
        <translation>长边2</translation>
    </message>
    <message>
        <source>宽边1</source>
        <translation>宽边1</translation>
    </message>
    <message>
        <source>宽边2</source>
        <translation>宽边2</translation>
    </message>
    <message>
        <source>%1：%2</source>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>类型 %1（未定义）</source>
        <translation>类型 %1（未定义）</translation>
    </message>
</context>
<context>
    <name>EditChecks</name>
    <message>
        <source>数字非法！</source>
        <translation>数字非法！</translation>
    </message>
</context>
<context>
    <name>JobCsv</name>
    <message>
        <source>作业中没有原材尺寸</source>
        <translation>作业中没有原材尺寸</translation>
    </message>
    <message>
        <source>作业中没有下料尺寸</source>
        <translation>作业中没有下料尺寸</translation>
    </message>
</context>
<context>
    <name>JobFile</name>
    <message>
        <source>: 第 1 行不是标题行（长度、宽度、数量……）</source>
        <translation>: 第 1 行不是标题行（长度、宽度、数量……）</translation>
    </message>
    <message>
        <source>: 没有“%1”列</source>
        <translation>: 没有“%1”列</translation>
    </message>
    <message>
        <source>: 工作簿既不是作业 CSV 的布局（第一列为 sheet 或 part），也没有名为“原材”和“下料”（sheets 和 parts）的工作表</source>
        <translation>: 工作簿既不是作业 CSV 的布局（第一列为 sheet 或 part），也没有名为“原材”和“下料”（sheets 和 parts）的工作表</translation>
    </message>
</context>
<context>
    <name>JobTable</name>
    <message>
        <source>长度</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>纹理</source>
        <translation>纹理</translation>
    </message>
    <message>
        <source>备注1</source>
        <translation>备注1</translation>
    </message>
    <message>
        <source>备注2</source>
        <translation>备注2</translation>
    </message>
    <message>
        <source>备注3</source>
        <translation>备注3</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>缺少%1</source>
        <translation>缺少%1</translation>
    </message>
    <message>
        <source>%1“%2”不是 %3 到 %4 之间的%5</source>
        <translation>%1“%2”不是 %3 到 %4 之间的%5</translation>
    </message>
    <message>
        <source>整数</source>
        <translation>整数</translation>
    </message>
    <message>
        <source>数</source>
        <translation>数</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>封边</source>
        <translation>封边</translation>
    </message>
</context>
<context>
    <name>LabelFields</name>
    <message>
        <source>排版序号</source>
        <translation>排版序号</translation>
    </message>
    <message>
        <source>板件序号</source>
        <translation>板件序号</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>长</source>
        <translation>长</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>备注1</source>
        <translation>备注1</translation>
    </message>
    <message>
        <source>备注2</source>
        <translation>备注2</translation>
    </message>
    <message>
        <source>备注3</source>
        <translation>备注3</translation>
    </message>
    <message>
        <source>其它</source>
        <translation>其它</translation>
    </message>
    <message>
        <source>名称 长×宽</source>
        <translation>名称 长×宽</translation>
    </message>
    <message>
        <source>库位</source>
        <translation>库位</translation>
    </message>
    <message>
        <source>封边</source>
        <translation>封边</translation>
    </message>
</context>
<context>
    <name>LabelLegend</name>
    <message>
        <source>左间距</source>
        <translation>左间距</translation>
    </message>
    <message>
        <source>上间距</source>
        <translation>上间距</translation>
    </message>
    <message>
        <source>标签宽</source>
        <translation>标签宽</translation>
    </message>
    <message>
        <source>标签高</source>
        <translation>标签高</translation>
    </message>
    <message>
        <source>标签宽、高按标签的外轮廓（相邻标签的间距）量取，不是标签内打印的边框。</source>
        <translation>标签宽、高按标签的外轮廓（相邻标签的间距）量取，不是标签内打印的边框。</translation>
    </message>
</context>
<context>
    <name>LabelPainter</name>
    <message>
        <source>不可编码</source>
        <translation>不可编码</translation>
    </message>
</context>
<context>
    <name>LabelTemplate</name>
    <message>
        <source>文字</source>
        <translation>文字</translation>
    </message>
    <message>
        <source>[字段]</source>
        <translation>[字段]</translation>
    </message>
    <message>
        <source>[日期]</source>
        <translation>[日期]</translation>
    </message>
    <message>
        <source>条码</source>
        <translation>条码</translation>
    </message>
    <message>
        <source>模板“%1”已不在数据库中（可能已被删除），未保存。</source>
        <translation>模板“%1”已不在数据库中（可能已被删除），未保存。</translation>
    </message>
</context>
<context>
    <name>LocalImport</name>
    <message>
        <source>表 %1 无法读取（%2）</source>
        <translation>表 %1 无法读取（%2）</translation>
    </message>
    <message>
        <source>表 %1 第 %2 行：%3</source>
        <translation>表 %1 第 %2 行：%3</translation>
    </message>
    <message>
        <source>%1 无法导入：%2</source>
        <translation>%1 无法导入：%2</translation>
    </message>
    <message>
        <source>%1 中已有原料、余料或库存流水：本机数据只能导入到空的共享数据库。</source>
        <translation>%1 中已有原料、余料或库存流水：本机数据只能导入到空的共享数据库。</translation>
    </message>
    <message>
        <source>%1 无法打开</source>
        <translation>%1 无法打开</translation>
    </message>
    <message>
        <source>导入本机数据：%1</source>
        <translation>导入本机数据：%1</translation>
    </message>
</context>
<context>
    <name>MaterialImport</name>
    <message>
        <source>长度</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>库存量</source>
        <translation>库存量</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>第 %1 行：%2“%3”不是数字</source>
        <translation>第 %1 行：%2“%3”不是数字</translation>
    </message>
    <message>
        <source>第 %1 行：%2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>忽略</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>原材名称</source>
        <translation>原材名称</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>导入原料</source>
        <translation>导入原料</translation>
    </message>
</context>
<context>
    <name>MaterialResults</name>
    <message>
        <source>（无材料）</source>
        <translation>（无材料）</translation>
    </message>
    <message>
        <source>，</source>
        <translation>，</translation>
    </message>
    <message>
        <source>：</source>
        <translation>：</translation>
    </message>
    <message>
        <source>%1 张：%2</source>
        <translation>%1 张：%2</translation>
    </message>
    <message>
        <source>净出材率：</source>
        <translation>净出材率：</translation>
    </message>
    <message>
        <source>余料 %1 块</source>
        <translation>余料 %1 块</translation>
    </message>
    <message>
        <source>价格 %1</source>
        <translation>价格 %1</translation>
    </message>
    <message>
        <source>最大余料：</source>
        <translation>最大余料：</translation>
    </message>
    <message>
        <source>无</source>
        <translation>无</translation>
    </message>
    <message>
        <source>余料面积：</source>
        <translation>余料面积：</translation>
    </message>
</context>
<context>
    <name>OutputFiles</name>
    <message>
        <source>无法写入文件：%1（%2）</source>
        <translation>无法写入文件：%1（%2）</translation>
    </message>
    <message>
        <source>这是一个文件夹</source>
        <translation>这是一个文件夹</translation>
    </message>
    <message>
        <source>不是普通文件，不能替换</source>
        <translation>不是普通文件，不能替换</translation>
    </message>
    <message>
        <source>%1: cannot be written: %2</source>
        <translation>%1：无法写入：%2</translation>
    </message>
</context>
<context>
    <name>ProjectFile</name>
    <message>
        <source>%1 fields, at most %2 expected</source>
        <translation>有 %1 个字段，至多应为 %2 个</translation>
    </message>
    <message>
        <source>%1: missing</source>
        <translation>%1：缺少</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number</source>
        <translation>%1：“%2”不是数字</translation>
    </message>
    <message>
        <source>%1: %2 is not a positive size</source>
        <translation>%1：%2 不是正的尺寸</translation>
    </message>
    <message>
        <source>%1: %2 is larger than %3 mm</source>
        <translation>%1：%2 大于 %3 mm</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1：“%2”不是 %3 到 %4 之间的整数</translation>
    </message>
    <message>
        <source>PRICE: %1 is not from 0 to %2</source>
        <translation>PRICE：%1 不在 0 到 %2 之间</translation>
    </message>
    <message>
        <source>:%1: a quoted field is not closed</source>
        <translation>：第 %1 行：引号内的字段没有结束</translation>
    </message>
    <message>
        <source>: cannot be read: </source>
        <translation>：无法读取：</translation>
    </message>
    <message>
        <source>: more than a job file holds (at most %1 MB)</source>
        <translation>：超过作业文件的上限（至多 %1 MB）</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value (%2)</source>
        <translation>“%1”不是有效的整数（%2）</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation> %1 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value (%2)</source>
        <translation>“%1”不是有效的数（%2）</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation> %1 到 %2 之间的数</translation>
    </message>
    <message>
        <source>a size above 0 up to %1 mm</source>
        <translation>大于 0、至多 %1 mm 的尺寸</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not %3</source>
        <translation>%1=“%2”不是%3</translation>
    </message>
    <message>
        <source>the sheet list is missing</source>
        <translation>缺少原材列表</translation>
    </message>
    <message>
        <source>the part list is missing</source>
        <translation>缺少下料列表</translation>
    </message>
    <message>
        <source>the scheme is missing</source>
        <translation>缺少切割方案</translation>
    </message>
    <message>
        <source>XML error at line %1, column %2: %3</source>
        <translation>XML 错误（第 %1 行，第 %2 列）：%3</translation>
    </message>
    <message>
        <source>a project file has no document type declaration (&lt;!DOCTYPE&gt;)</source>
        <translation>项目文件不应含有文档类型声明（&lt;!DOCTYPE&gt;）</translation>
    </message>
    <message>
        <source>the document has no root element</source>
        <translation>文档没有根元素</translation>
    </message>
    <message>
        <source>the trims (top %1, bottom %2, left %3, right %4) leave nothing of a %5 × %6 sheet</source>
        <translation>修边（上 %1、下 %2、左 %3、右 %4）后 %5 × %6 的原材已无可用部分</translation>
    </message>
    <message>
        <source>the list of placed parts is missing</source>
        <translation>缺少排版零件列表</translation>
    </message>
    <message>
        <source>the list of leftovers is missing</source>
        <translation>缺少余料列表</translation>
    </message>
    <message>
        <source>the placed part is %1 × %2, part row %3 is %4 × %5%6</source>
        <translation>排版中的零件为 %1 × %2，而下料第 %3 行为 %4 × %5%6</translation>
    </message>
    <message>
        <source> with grain</source>
        <translation>（有纹理）</translation>
    </message>
    <message>
        <source>the leftover at (%1, %2) reaches beyond the %3 × %4 sheet</source>
        <translation>位于 (%1, %2) 的余料超出 %3 × %4 的原材</translation>
    </message>
    <message>
        <source>the part at (%1, %2) reaches beyond the %3 × %4 sheet</source>
        <translation>位于 (%1, %2) 的零件超出 %3 × %4 的原材</translation>
    </message>
    <message>
        <source>the leftover lies on %1</source>
        <translation>余料与 %1 重叠</translation>
    </message>
    <message>
        <source>the part lies on %1</source>
        <translation>零件与 %1 重叠</translation>
    </message>
    <message>
        <source>a placed part names part row %1, which the file does not have</source>
        <translation>排版中的零件指向下料第 %1 行，文件中没有这一行</translation>
    </message>
    <message>
        <source>the patterns cut more pieces of part row %1 than its %2</source>
        <translation>排版切出的下料第 %1 行多于其数量 %2</translation>
    </message>
    <message>
        <source>an element has more than %1 attributes</source>
        <translation>有元素的属性超过 %1 个</translation>
    </message>
    <message>
        <source>%1 is not available (iconv)</source>
        <translation>无法使用 %1（iconv）</translation>
    </message>
    <message>
        <source>AES-128 is not available (OpenSSL)</source>
        <translation>无法使用 AES-128（OpenSSL）</translation>
    </message>
    <message>
        <source>Stream read error</source>
        <translation>读取数据流出错</translation>
    </message>
    <message>
        <source>Invalid buffer size for decryption</source>
        <translation>解密的数据长度无效</translation>
    </message>
    <message>
        <source>: more than any project file holds (at most %1 MB)</source>
        <translation>：超过项目文件的上限（至多 %1 MB）</translation>
    </message>
    <message>
        <source>STOCK: &quot;%1&quot; is no catalogue key (12) or offcut code (Y12)</source>
        <translation>STOCK：“%1”不是原料编号（12）或余料编号（Y12）</translation>
    </message>
    <message>
        <source>%1: %2 is not from 0 to %3</source>
        <translation>%1：%2 不在 0 到 %3 之间</translation>
    </message>
    <message>
        <source>NUMBER: edge type %1 is declared twice</source>
        <translation>NUMBER：封边类型 %1 声明了两次</translation>
    </message>
    <message>
        <source>unknown record kind &quot;%1&quot; (sheet, part or edge expected)</source>
        <translation>未知的记录类型“%1”（应为 sheet、part 或 edge）</translation>
    </message>
</context>
<context>
    <name>QuoteSheet</name>
    <message>
        <source>报价单</source>
        <translation>报价单</translation>
    </message>
    <message>
        <source>客户：</source>
        <translation>客户：</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>计价：按所用原材</source>
        <translation>计价：按所用原材</translation>
    </message>
    <message>
        <source>计价：按成品面积，每块至少 %1 m²</source>
        <translation>计价：按成品面积，每块至少 %1 m²</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>长(mm)</source>
        <translation>长(mm)</translation>
    </message>
    <message>
        <source>宽(mm)</source>
        <translation>宽(mm)</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>面积(m²)</source>
        <translation>面积(m²)</translation>
    </message>
    <message>
        <source>金额</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>米</source>
        <translation>米</translation>
    </message>
    <message>
        <source>封边 %1</source>
        <translation>封边 %1</translation>
    </message>
    <message>
        <source>切割费</source>
        <translation>切割费</translation>
    </message>
    <message>
        <source>合计（不含税）</source>
        <translation>合计（不含税）</translation>
    </message>
    <message>
        <source>税额 %1%</source>
        <translation>税额 %1%</translation>
    </message>
    <message>
        <source>总计</source>
        <translation>总计</translation>
    </message>
</context>
<context>
    <name>ResultSheets</name>
    <message>
        <source>序号</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>长</source>
        <translation>长</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>备注2</source>
        <translation>备注2</translation>
    </message>
    <message>
        <source>备注3</source>
        <translation>备注3</translation>
    </message>
    <message>
        <source>原材名称</source>
        <translation>原材名称</translation>
    </message>
    <message>
        <source>[Tarvek]报表</source>
        <translation>[Tarvek]报表</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>材料</translation>
    </message>
</context>
<context>
    <name>SchemeSummary</name>
    <message>
        <source>锯缝：</source>
        <translation>锯缝：</translation>
    </message>
    <message>
        <source>修边：</source>
        <translation>修边：</translation>
    </message>
    <message>
        <source>上%1 下%2 左%3 右%4</source>
        <translation>上%1 下%2 左%3 右%4</translation>
    </message>
    <message>
        <source>面积下限：</source>
        <translation>面积下限：</translation>
    </message>
    <message>
        <source> 张</source>
        <translation> 张</translation>
    </message>
    <message>
        <source>锯切：</source>
        <translation>锯切：</translation>
    </message>
    <message>
        <source> 刀</source>
        <translation> 刀</translation>
    </message>
    <message>
        <source>锯切长度：</source>
        <translation>锯切长度：</translation>
    </message>
    <message>
        <source>切割方案</source>
        <translation>切割方案</translation>
    </message>
    <message>
        <source>切割方案：</source>
        <translation>切割方案：</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>每张件数</source>
        <translation>每张件数</translation>
    </message>
    <message>
        <source>张数</source>
        <translation>张数</translation>
    </message>
    <message>
        <source>锯切：%1 刀/张，锯切长度：%2 mm/张；%3 张共 %4 刀，%5 mm</source>
        <translation>锯切：%1 刀/张，锯切长度：%2 mm/张；%3 张共 %4 刀，%5 mm</translation>
    </message>
    <message>
        <source>下界 %1 张</source>
        <translation>下界 %1 张</translation>
    </message>
    <message>
        <source>已达下界</source>
        <translation>已达下界</translation>
    </message>
    <message>
        <source>差距 %1%</source>
        <translation>差距 %1%</translation>
    </message>
    <message>
        <source>（另有 %1 件放不进任何原材）</source>
        <translation>（另有 %1 件放不进任何原材）</translation>
    </message>
    <message>
        <source>封边 %1：</source>
        <translation>封边 %1：</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>金额：</source>
        <translation>金额：</translation>
    </message>
</context>
<context>
    <name>ServerBackup</name>
    <message>
        <source>没有找到 PostgreSQL 的 %1。请安装 PostgreSQL 客户端工具，或在服务器上执行：%2</source>
        <translation>没有找到 PostgreSQL 的 %1。请安装 PostgreSQL 客户端工具，或在服务器上执行：%2</translation>
    </message>
    <message>
        <source>%1 不是共享数据库的备份文件</source>
        <translation>%1 不是共享数据库的备份文件</translation>
    </message>
</context>
<context>
    <name>StockCatalogue</name>
    <message>
        <source>新增原料</source>
        <translation>新增原料</translation>
    </message>
    <message>
        <source>修改原料</source>
        <translation>修改原料</translation>
    </message>
    <message>
        <source>删除原料</source>
        <translation>删除原料</translation>
    </message>
    <message>
        <source>余料入库</source>
        <translation>余料入库</translation>
    </message>
    <message>
        <source>修改余料库存</source>
        <translation>修改余料库存</translation>
    </message>
    <message>
        <source>删除余料</source>
        <translation>删除余料</translation>
    </message>
</context>
<context>
    <name>StockLedger</name>
    <message>
        <source> 余料</source>
        <translation> 余料</translation>
    </message>
    <message>
        <source>库存流水</source>
        <translation>库存流水</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>工作站</source>
        <translation>工作站</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>物料</source>
        <translation>物料</translation>
    </message>
    <message>
        <source>变动前</source>
        <translation>变动前</translation>
    </message>
    <message>
        <source>变动后</source>
        <translation>变动后</translation>
    </message>
    <message>
        <source>变动</source>
        <translation>变动</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>原因</translation>
    </message>
</context>
<context>
    <name>StockPosting</name>
    <message>
        <source>%1 %2：库存中已没有这一项</source>
        <translation>%1 %2：库存中已没有这一项</translation>
    </message>
    <message>
        <source>%1 %2：需要 %3 张，库存 %4 张</source>
        <translation>%1 %2：需要 %3 张，库存 %4 张</translation>
    </message>
    <message>
        <source>%1：它的原材已不在库存中，余料无法入库</source>
        <translation>%1：它的原材已不在库存中，余料无法入库</translation>
    </message>
    <message>
        <source>库存已不够这个方案使用：
%1</source>
        <translation>库存已不够这个方案使用：
%1</translation>
    </message>
</context>
<context>
    <name>SummaryText</name>
    <message>
        <source>成品面积：%1   原材面积：%2   净出材率：%3</source>
        <translation>成品面积：%1   原材面积：%2   净出材率：%3</translation>
    </message>
    <message>
        <source>原材用量：%1 张   价格合计：%2</source>
        <translation>原材用量：%1 张   价格合计：%2</translation>
    </message>
    <message>
        <source>面积下限：%1 张</source>
        <translation>面积下限：%1 张</translation>
    </message>
    <message>
        <source> 张</source>
        <translation> 张</translation>
    </message>
    <message>
        <source>   锯切：%1 刀 %2 mm</source>
        <translation>   锯切：%1 刀 %2 mm</translation>
    </message>
    <message>
        <source>  切割尺寸：</source>
        <translation>  切割尺寸：</translation>
    </message>
    <message>
        <source>未切割尺寸：</source>
        <translation>未切割尺寸：</translation>
    </message>
    <message>
        <source>余料尺寸：</source>
        <translation>余料尺寸：</translation>
    </message>
    <message>
        <source>锯切长度：%1 m   修边：%2 m</source>
        <translation>锯切长度：%1 m   修边：%2 m</translation>
    </message>
    <message>
        <source>封边 %1 %2：%3 m   %4</source>
        <translation>封边 %1 %2：%3 m   %4</translation>
    </message>
</context>
<context>
    <name>TBLL</name>
    <message>
        <source>不是有效的数字</source>
        <translation>不是有效的数字</translation>
    </message>
    <message>
        <source>超过了 %1 mm</source>
        <translation>超过了 %1 mm</translation>
    </message>
    <message>
        <source>不是 %1 以内的有效整数</source>
        <translation>不是 %1 以内的有效整数</translation>
    </message>
    <message>
        <source>%1 第%2行 %3：&apos;%4&apos; %5</source>
        <translation>%1 第%2行 %3：&apos;%4&apos; %5</translation>
    </message>
    <message>
        <source>第%1列</source>
        <translation>第%1列</translation>
    </message>
    <message>
        <source>有纹</source>
        <translation>有纹</translation>
    </message>
    <message>
        <source>设置中的切割误差 %1 mm 超出 0 到 %2 mm 的范围，按 %3 mm 计算。</source>
        <translation>设置中的切割误差 %1 mm 超出 0 到 %2 mm 的范围，按 %3 mm 计算。</translation>
    </message>
    <message>
        <source>上%1 下%2 左%3 右%4</source>
        <translation>上%1 下%2 左%3 右%4</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>横条</translation>
    </message>
    <message>
        <source>竖条</source>
        <translation>竖条</translation>
    </message>
    <message>
        <source>利用率最高</source>
        <translation>利用率最高</translation>
    </message>
    <message>
        <source>切割图最少</source>
        <translation>切割图最少</translation>
    </message>
    <message>
        <source>按价格最低</source>
        <translation>按价格最低</translation>
    </message>
    <message>
        <source>锯缝宽度</source>
        <translation>锯缝宽度</translation>
    </message>
    <message>
        <source>修边</source>
        <translation>修边</translation>
    </message>
    <message>
        <source>首刀方向</source>
        <translation>首刀方向</translation>
    </message>
    <message>
        <source>排版方式</source>
        <translation>排版方式</translation>
    </message>
    <message>
        <source>优先方案</source>
        <translation>优先方案</translation>
    </message>
    <message>
        <source>%1：%2（当前设置：%3）</source>
        <translation>%1：%2（当前设置：%3）</translation>
    </message>
    <message>
        <source>原材尺寸</source>
        <translation>原材尺寸</translation>
    </message>
    <message>
        <source>原材第 %1 行有数据错误，请修改！</source>
        <translation>原材第 %1 行有数据错误，请修改！</translation>
    </message>
    <message>
        <source>下料尺寸</source>
        <translation>下料尺寸</translation>
    </message>
    <message>
        <source>下料尺寸第 %1 行有数据错误，请修改！</source>
        <translation>下料尺寸第 %1 行有数据错误，请修改！</translation>
    </message>
</context>
<context>
    <name>TComputeWorkflow</name>
    <message>
        <source>计算失败：</source>
        <translation>计算失败：</translation>
    </message>
    <message>
        <source>新方案不优于当前方案，保留当前方案</source>
        <translation>新方案不优于当前方案，保留当前方案</translation>
    </message>
    <message>
        <source>下料尺寸共 %1 行、%2 件，超出一次计算的上限：最多 %3 行、%4 件，且行数 × 件数不超过 %5。请分批计算。</source>
        <translation>下料尺寸共 %1 行、%2 件，超出一次计算的上限：最多 %3 行、%4 件，且行数 × 件数不超过 %5。请分批计算。</translation>
    </message>
    <message>
        <source>已保存到 %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>……共 %1 行</source>
        <translation>……共 %1 行</translation>
    </message>
</context>
<context>
    <name>TConfig</name>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>长(mm)</source>
        <translation>长(mm)</translation>
    </message>
    <message>
        <source>宽(mm)</source>
        <translation>宽(mm)</translation>
    </message>
    <message>
        <source>可用量</source>
        <translation>可用量</translation>
    </message>
    <message>
        <source>优先</source>
        <translation>优先</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>有纹路</source>
        <translation>有纹路</translation>
    </message>
    <message>
        <source>备注2</source>
        <translation>备注2</translation>
    </message>
    <message>
        <source>备注3</source>
        <translation>备注3</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>材料</translation>
    </message>
</context>
<context>
    <name>TD2File</name>
    <message>
        <source>原材表格行数太少，请修改原材表格行数！</source>
        <translation>原材表格行数太少，请修改原材表格行数！</translation>
    </message>
    <message>
        <source>切割尺寸表格行数太少，请修改切割尺寸表格行数！</source>
        <translation>切割尺寸表格行数太少，请修改切割尺寸表格行数！</translation>
    </message>
    <message>
        <source>权限受限，请使用&quot;管理员身份&quot;运行本软件！</source>
        <translation>权限受限，请使用&quot;管理员身份&quot;运行本软件！</translation>
    </message>
</context>
<context>
    <name>TD2Rect</name>
    <message>
        <source>未知错误</source>
        <translation>未知错误</translation>
    </message>
    <message>
        <source>%:%1  %2张</source>
        <translation>%:%1  %2张</translation>
    </message>
</context>
<context>
    <name>TD2Result</name>
    <message>
        <source>图[%1] 原材尺寸：%2   切割张数：%3   利用率：%4</source>
        <translation>图[%1] 原材尺寸：%2   切割张数：%3   利用率：%4</translation>
    </message>
    <message>
        <source>成品面积：</source>
        <translation>成品面积：</translation>
    </message>
    <message>
        <source>原材面积：</source>
        <translation>原材面积：</translation>
    </message>
    <message>
        <source>净出材率：</source>
        <translation>净出材率：</translation>
    </message>
    <message>
        <source>原材用量：</source>
        <translation>原材用量：</translation>
    </message>
    <message>
        <source> 张</source>
        <translation> 张</translation>
    </message>
    <message>
        <source>价格合计：</source>
        <translation>价格合计：</translation>
    </message>
    <message>
        <source>原材名称</source>
        <translation>原材名称</translation>
    </message>
    <message>
        <source>原材尺寸</source>
        <translation>原材尺寸</translation>
    </message>
    <message>
        <source>切割张数</source>
        <translation>切割张数</translation>
    </message>
    <message>
        <source>切割尺寸：</source>
        <translation>切割尺寸：</translation>
    </message>
</context>
<context>
    <name>TDBGridToExl</name>
    <message>
        <source>[Tarvek]报表</source>
        <translation>[Tarvek]报表</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>导出完毕!</translation>
    </message>
</context>
<context>
    <name>TDatabaseChoice</name>
    <message>
        <source>无法写入 %1</source>
        <translation>无法写入 %1</translation>
    </message>
</context>
<context>
    <name>TDialogs</name>
    <message>
        <source>错误</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>信息提示</translation>
    </message>
</context>
<context>
    <name>TGridHistory</name>
    <message>
        <source>输入</source>
        <translation>输入</translation>
    </message>
</context>
<context>
    <name>TInputGrid</name>
    <message>
        <source>撤销</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>重做</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>复制</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>粘贴</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>清除所选单元格</source>
        <translation>清除所选单元格</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Excel文件|*.xls</source>
        <translation>Excel文件|*.xls</translation>
    </message>
    <message>
        <source>有 %1 行数据超出表格，未能粘贴。
请在“参数设置”的“设置数据表格”中增加表格行数。</source>
        <translation>有 %1 行数据超出表格，未能粘贴。
请在“参数设置”的“设置数据表格”中增加表格行数。</translation>
    </message>
    <message>
        <source>从Excel粘贴数据</source>
        <translation>从Excel粘贴数据</translation>
    </message>
    <message>
        <source>选择原材</source>
        <translation>选择原材</translation>
    </message>
    <message>
        <source>插入一行</source>
        <translation>插入一行</translation>
    </message>
    <message>
        <source>上移一行</source>
        <translation>上移一行</translation>
    </message>
    <message>
        <source>下移一行</source>
        <translation>下移一行</translation>
    </message>
    <message>
        <source>删除选定行</source>
        <translation>删除选定行</translation>
    </message>
    <message>
        <source>删除全部数据</source>
        <translation>删除全部数据</translation>
    </message>
    <message>
        <source>确定要删除表格中的全部数据吗？</source>
        <translation>确定要删除表格中的全部数据吗？</translation>
    </message>
    <message>
        <source>导出到Excel</source>
        <translation>导出到Excel</translation>
    </message>
    <message>
        <source>全部有纹路</source>
        <translation>全部有纹路</translation>
    </message>
    <message>
        <source>全部无纹路</source>
        <translation>全部无纹路</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>-原材</source>
        <translation>-原材</translation>
    </message>
    <message>
        <source>-下料</source>
        <translation>-下料</translation>
    </message>
    <message>
        <source>封边</source>
        <translation>封边</translation>
    </message>
</context>
<context>
    <name>TLabelDesigner</name>
    <message>
        <source>找不到该图片！</source>
        <translation>找不到该图片！</translation>
    </message>
    <message>
        <source>标签设置</source>
        <translation>标签设置</translation>
    </message>
    <message>
        <source>指针</source>
        <translation>指针</translation>
    </message>
    <message>
        <source>静态文本</source>
        <translation>静态文本</translation>
    </message>
    <message>
        <source>动态字段</source>
        <translation>动态字段</translation>
    </message>
    <message>
        <source>图像</source>
        <translation>图像</translation>
    </message>
    <message>
        <source>【条码】</source>
        <translation>【条码】</translation>
    </message>
    <message>
        <source>【二维码】</source>
        <translation>【二维码】</translation>
    </message>
    <message>
        <source>当前日期</source>
        <translation>当前日期</translation>
    </message>
    <message>
        <source>删除(&amp;D)</source>
        <translation>删除(&amp;D)</translation>
    </message>
    <message>
        <source>选择图片</source>
        <translation>选择图片</translation>
    </message>
    <message>
        <source>文本：</source>
        <translation>文本：</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>字号：</translation>
    </message>
    <message>
        <source>左：</source>
        <translation>左：</translation>
    </message>
    <message>
        <source>上：</source>
        <translation>上：</translation>
    </message>
    <message>
        <source>宽：</source>
        <translation>宽：</translation>
    </message>
    <message>
        <source>高：</source>
        <translation>高：</translation>
    </message>
    <message>
        <source>标签设置(%1x%2)mm</source>
        <translation>标签设置(%1x%2)mm</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>有元素超出了标签，打印时会被裁掉</source>
        <translation>有元素超出了标签，打印时会被裁掉</translation>
    </message>
    <message>
        <source>条码两旁的空白区超出了标签，扫描可能失败</source>
        <translation>条码两旁的空白区超出了标签，扫描可能失败</translation>
    </message>
    <message>
        <source>条码两旁的空白区与其他元素重叠，扫描可能失败</source>
        <translation>条码两旁的空白区与其他元素重叠，扫描可能失败</translation>
    </message>
    <message>
        <source>请鼠标选择要修改的对象后，再修改属性值！</source>
        <translation>请鼠标选择要修改的对象后，再修改属性值！</translation>
    </message>
    <message>
        <source>无法建立文件夹</source>
        <translation>无法建立文件夹</translation>
    </message>
    <message>
        <source>：图片超过 %1 MB</source>
        <translation>：图片超过 %1 MB</translation>
    </message>
    <message>
        <source>无法读取文件：%1（%2）</source>
        <translation>无法读取文件：%1（%2）</translation>
    </message>
</context>
<context>
    <name>TLabelStore</name>
    <message>
        <source>默认模板</source>
        <translation>默认模板</translation>
    </message>
</context>
<context>
    <name>TMaterial</name>
    <message>
        <source>下料 件%1 没有填材料，而每行原材都有材料</source>
        <translation>下料 件%1 没有填材料，而每行原材都有材料</translation>
    </message>
    <message>
        <source>下料 件%1 的材料“%2”没有对应的原材</source>
        <translation>下料 件%1 的材料“%2”没有对应的原材</translation>
    </message>
</context>
<context>
    <name>TMaterialFilter</name>
    <message>
        <source>全部材料</source>
        <translation>全部材料</translation>
    </message>
</context>
<context>
    <name>TResultReports</name>
    <message>
        <source>尚未计算，没有可打印的排版图</source>
        <translation>尚未计算，没有可打印的排版图</translation>
    </message>
    <message>
        <source>图[%1]</source>
        <translation>图[%1]</translation>
    </message>
    <message>
        <source>当前没有切割方案，请先计算或打开方案文件！</source>
        <translation>当前没有切割方案，请先计算或打开方案文件！</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>导出完毕!</translation>
    </message>
    <message>
        <source>%1 个文件已存在（%2 等），是否替换？</source>
        <translation>%1 个文件已存在（%2 等），是否替换？</translation>
    </message>
    <message>
        <source>无法生成图形</source>
        <translation>无法生成图形</translation>
    </message>
    <message>
        <source>-余料</source>
        <translation>-余料</translation>
    </message>
    <message>
        <source>-未切割</source>
        <translation>-未切割</translation>
    </message>
</context>
<context>
    <name>TResultView</name>
    <message>
        <source>显示序号</source>
        <translation>显示序号</translation>
    </message>
    <message>
        <source>显示名称</source>
        <translation>显示名称</translation>
    </message>
    <message>
        <source>显示备注</source>
        <translation>显示备注</translation>
    </message>
    <message>
        <source>显示备注2</source>
        <translation>显示备注2</translation>
    </message>
    <message>
        <source>显示备注3</source>
        <translation>显示备注3</translation>
    </message>
    <message>
        <source>显示尺寸</source>
        <translation>显示尺寸</translation>
    </message>
    <message>
        <source>显示余料</source>
        <translation>显示余料</translation>
    </message>
    <message>
        <source>缩略图</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>余料尺寸</source>
        <translation>余料尺寸</translation>
    </message>
    <message>
        <source>未切割尺寸</source>
        <translation>未切割尺寸</translation>
    </message>
    <message>
        <source>切割顺序</source>
        <translation>切割顺序</translation>
    </message>
    <message>
        <source>尺寸汇总</source>
        <translation>尺寸汇总</translation>
    </message>
    <message>
        <source>包含序号</source>
        <translation>包含序号</translation>
    </message>
    <message>
        <source>包含名称</source>
        <translation>包含名称</translation>
    </message>
    <message>
        <source>包含尺寸</source>
        <translation>包含尺寸</translation>
    </message>
    <message>
        <source>显示</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>提示：当前有未切割尺寸！
1.原材可用量是否足够用？
2.未切割尺寸是否大于原材尺寸？</source>
        <translation>提示：当前有未切割尺寸！
1.原材可用量是否足够用？
2.未切割尺寸是否大于原材尺寸？</translation>
    </message>
    <message>
        <source>缩略图:%1</source>
        <translation>缩略图:%1</translation>
    </message>
    <message>
        <source>图[%1]</source>
        <translation>图[%1]</translation>
    </message>
    <message>
        <source>缩略图:0</source>
        <translation>缩略图:0</translation>
    </message>
    <message>
        <source>方案与当前下料单不一致，请重新计算</source>
        <translation>方案与当前下料单不一致，请重新计算</translation>
    </message>
</context>
<context>
    <name>TServerAddress</name>
    <message>
        <source>不是 postgresql://用户@主机/数据库 形式的地址</source>
        <translation>不是 postgresql://用户@主机/数据库 形式的地址</translation>
    </message>
    <message>
        <source>地址中没有数据库名</source>
        <translation>地址中没有数据库名</translation>
    </message>
    <message>
        <source>地址中没有用户名</source>
        <translation>地址中没有用户名</translation>
    </message>
</context>
<context>
    <name>TStockCommands</name>
    <message>
        <source>当前没有切割方案，没有可冲减的库存。</source>
        <translation>当前没有切割方案，没有可冲减的库存。</translation>
    </message>
    <message>
        <source>方案所用的原材都不是从库存中选择的，没有可冲减的库存。</source>
        <translation>方案所用的原材都不是从库存中选择的，没有可冲减的库存。</translation>
    </message>
    <message>
        <source>库存不足：
%1
仍要冲减吗？冲减后库存将小于零。</source>
        <translation>库存不足：
%1
仍要冲减吗？冲减后库存将小于零。</translation>
    </message>
    <message>
        <source>这个方案在本次运行中已冲减过库存！
确定要再次冲减库存吗？</source>
        <translation>这个方案在本次运行中已冲减过库存！
确定要再次冲减库存吗？</translation>
    </message>
    <message>
        <source>确定要冲减库存吗？</source>
        <translation>确定要冲减库存吗？</translation>
    </message>
    <message>
        <source>库存冲减完毕！请勿重复操作！</source>
        <translation>库存冲减完毕！请勿重复操作！</translation>
    </message>
    <message>
        <source>当前没有切割方案，没有可入库的余料。</source>
        <translation>当前没有切割方案，没有可入库的余料。</translation>
    </message>
    <message>
        <source>当前方案没有可入库的余料。</source>
        <translation>当前方案没有可入库的余料。</translation>
    </message>
    <message>
        <source>这些余料在本次运行中已入库！
确定要再次将余料入库吗？</source>
        <translation>这些余料在本次运行中已入库！
确定要再次将余料入库吗？</translation>
    </message>
    <message>
        <source>余料入库完毕！请勿重复操作！</source>
        <translation>余料入库完毕！请勿重复操作！</translation>
    </message>
    <message>
        <source>选择原材</source>
        <translation>选择原材</translation>
    </message>
    <message>
        <source>有 %1 种原料超出表格，未能填入。
请在“参数设置”的“设置数据表格”中增加表格行数。</source>
        <translation>有 %1 种原料超出表格，未能填入。
请在“参数设置”的“设置数据表格”中增加表格行数。</translation>
    </message>
    <message>
        <source>当前方案的余料都不是从库存原材切出的，没有可入库的余料。</source>
        <translation>当前方案的余料都不是从库存原材切出的，没有可入库的余料。</translation>
    </message>
    <message>
        <source>打印刚入库的 %1 块余料的标签吗？</source>
        <translation>打印刚入库的 %1 块余料的标签吗？</translation>
    </message>
    <message>
        <source>冲减库存：%1</source>
        <translation>冲减库存：%1</translation>
    </message>
    <message>
        <source>余料入库：%1</source>
        <translation>余料入库：%1</translation>
    </message>
    <message>
        <source>未保存的方案</source>
        <translation>未保存的方案</translation>
    </message>
</context>
<context>
    <name>TbOpt</name>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>导出完毕!</translation>
    </message>
</context>
<context>
    <name>TextEnvelope</name>
    <message>
        <source>“%1”中的字符 U+%2 无法保存，请删除它</source>
        <translation>“%1”中的字符 U+%2 无法保存，请删除它</translation>
    </message>
</context>
<context>
    <name>TfrmAbout</name>
    <message>
        <source>关于</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>数据库：</source>
        <translation>数据库：</translation>
    </message>
    <message>
        <source>TRVKCut 板材切割优化</source>
        <translation>TRVKCut 板材切割优化</translation>
    </message>
    <message>
        <source>版本 </source>
        <translation>版本 </translation>
    </message>
    <message>
        <source>玻璃 · 板材 · 型板 矩形下料优化</source>
        <translation>玻璃 · 板材 · 型板 矩形下料优化</translation>
    </message>
</context>
<context>
    <name>TfrmBackData</name>
    <message>
        <source>数据备份</source>
        <translation>数据备份</translation>
    </message>
    <message>
        <source>浏览(&amp;V)</source>
        <translation>浏览(&amp;V)</translation>
    </message>
    <message>
        <source>备份路径</source>
        <translation>备份路径</translation>
    </message>
    <message>
        <source>备份到：</source>
        <translation>备份到：</translation>
    </message>
    <message>
        <source>备份(&amp;B)</source>
        <translation>备份(&amp;B)</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>备份进度：</source>
        <translation>备份进度：</translation>
    </message>
    <message>
        <source>请选择备份位置!</source>
        <translation>请选择备份位置!</translation>
    </message>
    <message>
        <source>数据备份成功!</source>
        <translation>数据备份成功!</translation>
    </message>
    <message>
        <source>备份失败，请检查备份路径是否存在？
</source>
        <translation>备份失败，请检查备份路径是否存在？
</translation>
    </message>
</context>
<context>
    <name>TfrmBookOffcuts</name>
    <message>
        <source>余料入库</source>
        <translation>余料入库</translation>
    </message>
    <message>
        <source>入库</source>
        <translation>入库</translation>
    </message>
    <message>
        <source>尺寸</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>材料</source>
        <translation>材料</translation>
    </message>
    <message>
        <source>块数</source>
        <translation>块数</translation>
    </message>
    <message>
        <source>库位</source>
        <translation>库位</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>取消勾选的余料不入库；库位可以直接改写。</source>
        <translation>取消勾选的余料不入库；库位可以直接改写。</translation>
    </message>
</context>
<context>
    <name>TfrmCateAdd</name>
    <message>
        <source>新增类别</source>
        <translation>新增类别</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>类别名称：</source>
        <translation>类别名称：</translation>
    </message>
    <message>
        <source>请输入类别名称！</source>
        <translation>请输入类别名称！</translation>
    </message>
</context>
<context>
    <name>TfrmCulcControler</name>
    <message>
        <source>计算控制器</source>
        <translation>计算控制器</translation>
    </message>
    <message>
        <source>已用时间（分:秒）</source>
        <translation>已用时间（分:秒）</translation>
    </message>
    <message>
        <source>最佳利用率 : 切割图数</source>
        <translation>最佳利用率 : 切割图数</translation>
    </message>
    <message>
        <source>搜索计算</source>
        <translation>搜索计算</translation>
    </message>
    <message>
        <source>总进度：</source>
        <translation>总进度：</translation>
    </message>
    <message>
        <source>用时：</source>
        <translation>用时：</translation>
    </message>
    <message>
        <source>最佳：</source>
        <translation>最佳：</translation>
    </message>
    <message>
        <source>接受当前方案</source>
        <translation>接受当前方案</translation>
    </message>
    <message>
        <source>取消本次计算</source>
        <translation>取消本次计算</translation>
    </message>
    <message>
        <source>一遍搜索</source>
        <translation>一遍搜索</translation>
    </message>
    <message>
        <source>深度优化</source>
        <translation>深度优化</translation>
    </message>
    <message>
        <source>%1 / %2 秒</source>
        <translation>%1 / %2 秒</translation>
    </message>
</context>
<context>
    <name>TfrmDatabase</name>
    <message>
        <source>数据库</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>本机数据库（%1）</source>
        <translation>本机数据库（%1）</translation>
    </message>
    <message>
        <source>共享数据库（PostgreSQL 服务器，多台电脑共用库存）</source>
        <translation>共享数据库（PostgreSQL 服务器，多台电脑共用库存）</translation>
    </message>
    <message>
        <source>服务器：</source>
        <translation>服务器：</translation>
    </message>
    <message>
        <source>端口：</source>
        <translation>端口：</translation>
    </message>
    <message>
        <source>数据库名：</source>
        <translation>数据库名：</translation>
    </message>
    <message>
        <source>用户名：</source>
        <translation>用户名：</translation>
    </message>
    <message>
        <source>密码不保存在本程序中，请写在 PostgreSQL 的密码文件里（Windows：%APPDATA%\postgresql\pgpass.conf；Linux：~/.pgpass）。</source>
        <translation>密码不保存在本程序中，请写在 PostgreSQL 的密码文件里（Windows：%APPDATA%\postgresql\pgpass.conf；Linux：~/.pgpass）。</translation>
    </message>
    <message>
        <source>测试连接</source>
        <translation>测试连接</translation>
    </message>
    <message>
        <source>导入本机数据</source>
        <translation>导入本机数据</translation>
    </message>
    <message>
        <source>把本机数据库的设置、原料、余料、标签模板和库存流水导入空的共享数据库</source>
        <translation>把本机数据库的设置、原料、余料、标签模板和库存流水导入空的共享数据库</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>请输入服务器！</source>
        <translation>请输入服务器！</translation>
    </message>
    <message>
        <source>请输入数据库名！</source>
        <translation>请输入数据库名！</translation>
    </message>
    <message>
        <source>请输入用户名！</source>
        <translation>请输入用户名！</translation>
    </message>
    <message>
        <source>已连接共享数据库 %1。</source>
        <translation>已连接共享数据库 %1。</translation>
    </message>
    <message>
        <source>无法连接共享数据库 %1：%2</source>
        <translation>无法连接共享数据库 %1：%2</translation>
    </message>
    <message>
        <source>数据库的选择无法保存：%1</source>
        <translation>数据库的选择无法保存：%1</translation>
    </message>
    <message>
        <source>把本机数据库 %1 的设置、原料、余料、标签模板和库存流水导入共享数据库 %2 吗？</source>
        <translation>把本机数据库 %1 的设置、原料、余料、标签模板和库存流水导入共享数据库 %2 吗？</translation>
    </message>
    <message>
        <source>正在导入本机数据…</source>
        <translation>正在导入本机数据…</translation>
    </message>
    <message>
        <source>本机数据没有导入：%1</source>
        <translation>本机数据没有导入：%1</translation>
    </message>
    <message>
        <source>本机数据已导入共享数据库 %1，本机从现在起使用共享数据库。</source>
        <translation>本机数据已导入共享数据库 %1，本机从现在起使用共享数据库。</translation>
    </message>
</context>
<context>
    <name>TfrmEditYlKcl</name>
    <message>
        <source>修改余料库存量</source>
        <translation>修改余料库存量</translation>
    </message>
    <message>
        <source>修改</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>库存量：</source>
        <translation>库存量：</translation>
    </message>
    <message>
        <source>请输入库存量！</source>
        <translation>请输入库存量！</translation>
    </message>
</context>
<context>
    <name>TfrmFile</name>
    <message>
        <source>备份文件位置</source>
        <translation>备份文件位置</translation>
    </message>
    <message>
        <source>选择(&amp;S)</source>
        <translation>选择(&amp;S)</translation>
    </message>
</context>
<context>
    <name>TfrmImportJob</name>
    <message>
        <source>导入下料尺寸或原材尺寸</source>
        <translation>导入下料尺寸或原材尺寸</translation>
    </message>
    <message>
        <source>工作簿或表格|*.xlsx;*.xlsm;*.xls;*.ods;*.csv;*.txt</source>
        <translation>工作簿或表格|*.xlsx;*.xlsm;*.xls;*.ods;*.csv;*.txt</translation>
    </message>
    <message>
        <source>下料尺寸</source>
        <translation>下料尺寸</translation>
    </message>
    <message>
        <source>原材尺寸</source>
        <translation>原材尺寸</translation>
    </message>
    <message>
        <source>导入(&amp;I)</source>
        <translation>导入(&amp;I)</translation>
    </message>
    <message>
        <source>导入到：</source>
        <translation>导入到：</translation>
    </message>
    <message>
        <source>缺少“%1”列！</source>
        <translation>缺少“%1”列！</translation>
    </message>
    <message>
        <source>没有可导入的数据。</source>
        <translation>没有可导入的数据。</translation>
    </message>
</context>
<context>
    <name>TfrmImportTable</name>
    <message>
        <source>浏览..</source>
        <translation>浏览..</translation>
    </message>
    <message>
        <source>去掉Excel标题头</source>
        <translation>去掉Excel标题头</translation>
    </message>
    <message>
        <source>鼠标右击，快捷菜单</source>
        <translation>鼠标右击，快捷菜单</translation>
    </message>
    <message>
        <source>删除该行</source>
        <translation>删除该行</translation>
    </message>
    <message>
        <source>Excel文件：</source>
        <translation>Excel文件：</translation>
    </message>
    <message>
        <source>工作表：</source>
        <translation>工作表：</translation>
    </message>
    <message>
        <source>数据导入失败！请检查数据格式是否正确？
</source>
        <translation>数据导入失败！请检查数据格式是否正确？
</translation>
    </message>
    <message>
        <source>工作簿中没有数据：%1</source>
        <translation>工作簿中没有数据：%1</translation>
    </message>
</context>
<context>
    <name>TfrmImportYl</name>
    <message>
        <source>导入原材数据</source>
        <translation>导入原材数据</translation>
    </message>
    <message>
        <source>Excel文件|*.xls|Excel 2007|*.xlsx|OpenDocument 表格|*.ods|文本表格|*.csv;*.txt</source>
        <translation>Excel文件|*.xls|Excel 2007|*.xlsx|OpenDocument 表格|*.ods|文本表格|*.csv;*.txt</translation>
    </message>
    <message>
        <source>开始导入(&amp;I)</source>
        <translation>开始导入(&amp;I)</translation>
    </message>
    <message>
        <source>材料类别：</source>
        <translation>材料类别：</translation>
    </message>
    <message>
        <source>请选择材料类别！</source>
        <translation>请选择材料类别！</translation>
    </message>
    <message>
        <source>原材缺少“长度”列！</source>
        <translation>原材缺少“长度”列！</translation>
    </message>
    <message>
        <source>原材缺少“宽度”列！</source>
        <translation>原材缺少“宽度”列！</translation>
    </message>
    <message>
        <source>没有可导入的数据。</source>
        <translation>没有可导入的数据。</translation>
    </message>
    <message>
        <source>数据导入成功！请勿重复操作！
共导入 %1 行。</source>
        <translation>数据导入成功！请勿重复操作！
共导入 %1 行。</translation>
    </message>
    <message>
        <source>
以下 %1 行未导入：
</source>
        <translation>
以下 %1 行未导入：
</translation>
    </message>
</context>
<context>
    <name>TfrmLabelPrint</name>
    <message>
        <source>打印标签</source>
        <translation>打印标签</translation>
    </message>
    <message>
        <source>普通打印机</source>
        <translation>普通打印机</translation>
    </message>
    <message>
        <source>条码打印机</source>
        <translation>条码打印机</translation>
    </message>
    <message>
        <source>标签模板：</source>
        <translation>标签模板：</translation>
    </message>
    <message>
        <source>保存模板</source>
        <translation>保存模板</translation>
    </message>
    <message>
        <source>新建模板</source>
        <translation>新建模板</translation>
    </message>
    <message>
        <source>重命名</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>删除模板</source>
        <translation>删除模板</translation>
    </message>
    <message>
        <source>参数设置(毫米)</source>
        <translation>参数设置(毫米)</translation>
    </message>
    <message>
        <source>行数：</source>
        <translation>行数：</translation>
    </message>
    <message>
        <source>列数：</source>
        <translation>列数：</translation>
    </message>
    <message>
        <source>标签宽：</source>
        <translation>标签宽：</translation>
    </message>
    <message>
        <source>标签高：</source>
        <translation>标签高：</translation>
    </message>
    <message>
        <source>左间距：</source>
        <translation>左间距：</translation>
    </message>
    <message>
        <source>上间距：</source>
        <translation>上间距：</translation>
    </message>
    <message>
        <source>条码宽度比率：</source>
        <translation>条码宽度比率：</translation>
    </message>
    <message>
        <source>标签参数设置图例</source>
        <translation>标签参数设置图例</translation>
    </message>
    <message>
        <source>零件标签</source>
        <translation>零件标签</translation>
    </message>
    <message>
        <source>余料标签</source>
        <translation>余料标签</translation>
    </message>
    <message>
        <source>数据</source>
        <translation>数据</translation>
    </message>
    <message>
        <source>数据来源：</source>
        <translation>数据来源：</translation>
    </message>
    <message>
        <source>确定要将修改 %1 吗？</source>
        <translation>确定要将修改 %1 吗？</translation>
    </message>
    <message>
        <source>保存成功！</source>
        <translation>保存成功！</translation>
    </message>
    <message>
        <source>模板名称：</source>
        <translation>模板名称：</translation>
    </message>
    <message>
        <source>重命名模板</source>
        <translation>重命名模板</translation>
    </message>
    <message>
        <source>至少要保留一个标签模板，不能删除！</source>
        <translation>至少要保留一个标签模板，不能删除！</translation>
    </message>
    <message>
        <source>确定要删除标签模板 %1 吗？删除后无法恢复！</source>
        <translation>确定要删除标签模板 %1 吗？删除后无法恢复！</translation>
    </message>
    <message>
        <source>A4 纸可排 %1 列 × %2 行</source>
        <translation>A4 纸可排 %1 列 × %2 行</translation>
    </message>
    <message>
        <source>A4 纸只能排 %1 列 × %2 行，多出的标签会被裁掉</source>
        <translation>A4 纸只能排 %1 列 × %2 行，多出的标签会被裁掉</translation>
    </message>
    <message>
        <source>数据：[%1]</source>
        <translation>数据：[%1]</translation>
    </message>
    <message>
        <source>标签超过 %1 张，只列出前 %1 张。</source>
        <translation>标签超过 %1 张，只列出前 %1 张。</translation>
    </message>
    <message>
        <source>没有要打印的标签！</source>
        <translation>没有要打印的标签！</translation>
    </message>
    <message>
        <source>A4 纸只能排 %1 列 × %2 行标签，现设为 %3 列 × %4 行，多出的标签会被裁掉。
仍要打印吗？</source>
        <translation>A4 纸只能排 %1 列 × %2 行标签，现设为 %3 列 × %4 行，多出的标签会被裁掉。
仍要打印吗？</translation>
    </message>
    <message>
        <source>找不到该图片！</source>
        <translation>找不到该图片！</translation>
    </message>
    <message>
        <source>标签模板“%1”已修改，是否保存？</source>
        <translation>标签模板“%1”已修改，是否保存？</translation>
    </message>
    <message>
        <source>打印刚入库余料的标签</source>
        <translation>打印刚入库余料的标签</translation>
    </message>
</context>
<context>
    <name>TfrmLedger</name>
    <message>
        <source>库存流水</source>
        <translation>库存流水</translation>
    </message>
    <message>
        <source>全部物料</source>
        <translation>全部物料</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>时间</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>工作站</source>
        <translation>工作站</translation>
    </message>
    <message>
        <source>用户</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>物料</source>
        <translation>物料</translation>
    </message>
    <message>
        <source>变动前</source>
        <translation>变动前</translation>
    </message>
    <message>
        <source>变动后</source>
        <translation>变动后</translation>
    </message>
    <message>
        <source>变动</source>
        <translation>变动</translation>
    </message>
    <message>
        <source>原因</source>
        <translation>原因</translation>
    </message>
    <message>
        <source>物料：</source>
        <translation>物料：</translation>
    </message>
    <message>
        <source>日期：</source>
        <translation>日期：</translation>
    </message>
    <message>
        <source>Excel文件|*.xls</source>
        <translation>Excel文件|*.xls</translation>
    </message>
    <message>
        <source>库存流水.xls</source>
        <translation>库存流水.xls</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>导出完毕!</translation>
    </message>
</context>
<context>
    <name>TfrmMain</name>
    <message>
        <source>TRVKCut 板材切割优化</source>
        <translation>TRVKCut 板材切割优化</translation>
    </message>
    <message>
        <source>TRVKCut 下料优化系统</source>
        <translation>TRVKCut 下料优化系统</translation>
    </message>
    <message>
        <source>技术支持：trvkcut.example.com</source>
        <translation>技术支持：trvkcut.example.com</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>保存数据</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>深度优化</source>
        <translation>深度优化</translation>
    </message>
    <message>
        <source>计算之后继续搜索省料的方案，时间在设置中调整</source>
        <translation>计算之后继续搜索省料的方案，时间在设置中调整</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>导出</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>标签</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>绘制</source>
        <translation>绘制</translation>
    </message>
    <message>
        <source>放大</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>缩小</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>适合窗口</source>
        <translation>适合窗口</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>参数设置</translation>
    </message>
    <message>
        <source>主页</source>
        <translation>主页</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>新建(&amp;N)</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>打开(&amp;O)</source>
        <translation>打开(&amp;O)</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>另存为(&amp;A)...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>导入…</source>
        <translation>导入…</translation>
    </message>
    <message>
        <source>导入CSV…</source>
        <translation>导入CSV…</translation>
    </message>
    <message>
        <source>导出CSV…</source>
        <translation>导出CSV…</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>优化计算(&amp;C)</source>
        <translation>优化计算(&amp;C)</translation>
    </message>
    <message>
        <source>计算(&amp;E)</source>
        <translation>计算(&amp;E)</translation>
    </message>
    <message>
        <source>视图(&amp;V)</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>打印排版图</source>
        <translation>打印排版图</translation>
    </message>
    <message>
        <source>打印(&amp;P)</source>
        <translation>打印(&amp;P)</translation>
    </message>
    <message>
        <source>报表(&amp;R)</source>
        <translation>报表(&amp;R)</translation>
    </message>
    <message>
        <source>物料(&amp;O)</source>
        <translation>物料(&amp;O)</translation>
    </message>
    <message>
        <source>原材库存</source>
        <translation>原材库存</translation>
    </message>
    <message>
        <source>冲减库存</source>
        <translation>冲减库存</translation>
    </message>
    <message>
        <source>余料入库</source>
        <translation>余料入库</translation>
    </message>
    <message>
        <source>工具(&amp;T)</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>标签打印</source>
        <translation>标签打印</translation>
    </message>
    <message>
        <source>尺寸合并工具</source>
        <translation>尺寸合并工具</translation>
    </message>
    <message>
        <source>数据维护(&amp;D)</source>
        <translation>数据维护(&amp;D)</translation>
    </message>
    <message>
        <source>数据备份</source>
        <translation>数据备份</translation>
    </message>
    <message>
        <source>数据还原</source>
        <translation>数据还原</translation>
    </message>
    <message>
        <source>设置(&amp;S)</source>
        <translation>设置(&amp;S)</translation>
    </message>
    <message>
        <source>默认配置(&amp;D)</source>
        <translation>默认配置(&amp;D)</translation>
    </message>
    <message>
        <source>帮助(&amp;H)</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>性能计时(&amp;T)</source>
        <translation>性能计时(&amp;T)</translation>
    </message>
    <message>
        <source>关于(&amp;A)</source>
        <translation>关于(&amp;A)</translation>
    </message>
    <message>
        <source>导出切割方案(有图示无明细)</source>
        <translation>导出切割方案(有图示无明细)</translation>
    </message>
    <message>
        <source>导出切割方案(有图示有明细)</source>
        <translation>导出切割方案(有图示有明细)</translation>
    </message>
    <message>
        <source>导出余料尺寸</source>
        <translation>导出余料尺寸</translation>
    </message>
    <message>
        <source>导出未切割尺寸</source>
        <translation>导出未切割尺寸</translation>
    </message>
    <message>
        <source>导出排版图(DXF)</source>
        <translation>导出排版图(DXF)</translation>
    </message>
    <message>
        <source>导出排版图(SVG)</source>
        <translation>导出排版图(SVG)</translation>
    </message>
    <message>
        <source>原材尺寸</source>
        <translation>原材尺寸</translation>
    </message>
    <message>
        <source>下料尺寸</source>
        <translation>下料尺寸</translation>
    </message>
    <message>
        <source>切割方案</source>
        <translation>切割方案</translation>
    </message>
    <message>
        <source>库存不足：</source>
        <translation>库存不足：</translation>
    </message>
    <message>
        <source>信息提示！</source>
        <translation>信息提示！</translation>
    </message>
    <message>
        <source>软件访问数据库受到限制，请检查您的权限！</source>
        <translation>软件访问数据库受到限制，请检查您的权限！</translation>
    </message>
    <message>
        <source>是否保存对当前下料单的修改？</source>
        <translation>是否保存对当前下料单的修改？</translation>
    </message>
    <message>
        <source>确定要新建下料单吗？</source>
        <translation>确定要新建下料单吗？</translation>
    </message>
    <message>
        <source>无法打开文件：%1：文件已损坏，或不是本程序的项目文件
%2</source>
        <translation>无法打开文件：%1：文件已损坏，或不是本程序的项目文件
%2</translation>
    </message>
    <message>
        <source>原材尺寸多出表格 %1 行</source>
        <translation>原材尺寸多出表格 %1 行</translation>
    </message>
    <message>
        <source>下料尺寸多出表格 %1 行</source>
        <translation>下料尺寸多出表格 %1 行</translation>
    </message>
    <message>
        <source>未完整打开 %1：%2，保存时请另选文件名</source>
        <translation>未完整打开 %1：%2，保存时请另选文件名</translation>
    </message>
    <message>
        <source>该文件的切割参数与当前设置不同：
%1
是否采用文件中的参数？</source>
        <translation>该文件的切割参数与当前设置不同：
%1
是否采用文件中的参数？</translation>
    </message>
    <message>
        <source>（计算时采用当前设置的切割参数）</source>
        <translation>（计算时采用当前设置的切割参数）</translation>
    </message>
    <message>
        <source>无法导入CSV文件：</source>
        <translation>无法导入CSV文件：</translation>
    </message>
    <message>
        <source>有 %1 行原材尺寸和 %2 行下料尺寸超出表格，未能导入。
请在“参数设置”的“设置数据表格”中增加表格行数。</source>
        <translation>有 %1 行原材尺寸和 %2 行下料尺寸超出表格，未能导入。
请在“参数设置”的“设置数据表格”中增加表格行数。</translation>
    </message>
    <message>
        <source>%1表格中已有数据，导入的数据将替换它们。确定要导入吗？</source>
        <translation>%1表格中已有数据，导入的数据将替换它们。确定要导入吗？</translation>
    </message>
    <message>
        <source>导入</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>已导入 %1 行%2。</source>
        <translation>已导入 %1 行%2。</translation>
    </message>
    <message>
        <source>
有 %1 行超出表格，未能导入。请在“参数设置”的“设置数据表格”中增加表格行数。</source>
        <translation>
有 %1 行超出表格，未能导入。请在“参数设置”的“设置数据表格”中增加表格行数。</translation>
    </message>
    <message>
        <source>
以下 %1 行未导入：
</source>
        <translation>
以下 %1 行未导入：
</translation>
    </message>
    <message>
        <source>性能计时</source>
        <translation>性能计时</translation>
    </message>
    <message>
        <source>无法打开浏览器。请将网址复制到浏览器中打开：
%1</source>
        <translation>无法打开浏览器。请将网址复制到浏览器中打开：
%1</translation>
    </message>
    <message>
        <source>数据库…</source>
        <translation>数据库…</translation>
    </message>
    <message>
        <source>报价单…</source>
        <translation>报价单…</translation>
    </message>
    <message>
        <source>当前没有切割方案，请先计算或打开方案文件！</source>
        <translation>当前没有切割方案，请先计算或打开方案文件！</translation>
    </message>
</context>
<context>
    <name>TfrmMaterialForm</name>
    <message>
        <source>自动编号</source>
        <translation>自动编号</translation>
    </message>
    <message>
        <source>类别：</source>
        <translation>类别：</translation>
    </message>
    <message>
        <source>代码：</source>
        <translation>代码：</translation>
    </message>
    <message>
        <source>名称/规格：</source>
        <translation>名称/规格：</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>厚度：</source>
        <translation>厚度：</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>颜色：</translation>
    </message>
    <message>
        <source>库存量：</source>
        <translation>库存量：</translation>
    </message>
    <message>
        <source>单价：</source>
        <translation>单价：</translation>
    </message>
    <message>
        <source>(元/㎡)     </source>
        <translation>(元/㎡)     </translation>
    </message>
    <message>
        <source>备注：</source>
        <translation>备注：</translation>
    </message>
    <message>
        <source>是否常用：</source>
        <translation>是否常用：</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>请选择类别！</source>
        <translation>请选择类别！</translation>
    </message>
    <message>
        <source>请输入原料长度！</source>
        <translation>请输入原料长度！</translation>
    </message>
    <message>
        <source>请输入原料宽度！</source>
        <translation>请输入原料宽度！</translation>
    </message>
    <message>
        <source>请输入库存量！</source>
        <translation>请输入库存量！</translation>
    </message>
</context>
<context>
    <name>TfrmPrintSelPbt</name>
    <message>
        <source>选择排版图</source>
        <translation>选择排版图</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>导出未切割尺寸</source>
        <translation>导出未切割尺寸</translation>
    </message>
    <message>
        <source>导出已切割尺寸</source>
        <translation>导出已切割尺寸</translation>
    </message>
    <message>
        <source>打印</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Excel电子表格|*.xls</source>
        <translation>Excel电子表格|*.xls</translation>
    </message>
    <message>
        <source>[Tarvek]保存</source>
        <translation>[Tarvek]保存</translation>
    </message>
    <message>
        <source>提示</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>导出完毕!</source>
        <translation>导出完毕!</translation>
    </message>
    <message>
        <source>-已切割</source>
        <translation>-已切割</translation>
    </message>
</context>
<context>
    <name>TfrmQuote</name>
    <message>
        <source>报价单</source>
        <translation>报价单</translation>
    </message>
    <message>
        <source>按所用原材计价</source>
        <translation>按所用原材计价</translation>
    </message>
    <message>
        <source>按成品面积计价</source>
        <translation>按成品面积计价</translation>
    </message>
    <message>
        <source>客户：</source>
        <translation>客户：</translation>
    </message>
    <message>
        <source>计价方式：</source>
        <translation>计价方式：</translation>
    </message>
    <message>
        <source>每块最小计价面积(m²)：</source>
        <translation>每块最小计价面积(m²)：</translation>
    </message>
    <message>
        <source>切割费(每米)：</source>
        <translation>切割费(每米)：</translation>
    </message>
    <message>
        <source>税率(%)：</source>
        <translation>税率(%)：</translation>
    </message>
    <message>
        <source>打印预览</source>
        <translation>打印预览</translation>
    </message>
    <message>
        <source>导出Excel</source>
        <translation>导出Excel</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Excel 工作簿|*.xlsx</source>
        <translation>Excel 工作簿|*.xlsx</translation>
    </message>
    <message>
        <source>-报价单</source>
        <translation>-报价单</translation>
    </message>
    <message>
        <source>报价单已导出：%1</source>
        <translation>报价单已导出：%1</translation>
    </message>
</context>
<context>
    <name>TfrmRestoreData</name>
    <message>
        <source>数据还原失败，请检查路径是否存在？</source>
        <translation>数据还原失败，请检查路径是否存在？</translation>
    </message>
    <message>
        <source>数据还原</source>
        <translation>数据还原</translation>
    </message>
    <message>
        <source>浏览(&amp;V)</source>
        <translation>浏览(&amp;V)</translation>
    </message>
    <message>
        <source>数据文件位置</source>
        <translation>数据文件位置</translation>
    </message>
    <message>
        <source>数据路径：</source>
        <translation>数据路径：</translation>
    </message>
    <message>
        <source>还原(&amp;R)</source>
        <translation>还原(&amp;R)</translation>
    </message>
    <message>
        <source>关闭(&amp;C)</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>还原进度：</source>
        <translation>还原进度：</translation>
    </message>
    <message>
        <source>备份文件|*.bak</source>
        <translation>备份文件|*.bak</translation>
    </message>
    <message>
        <source>请选择数据文件!</source>
        <translation>请选择数据文件!</translation>
    </message>
    <message>
        <source>数据还原成功!</source>
        <translation>数据还原成功!</translation>
    </message>
    <message>
        <source>%1 不是共享数据库的备份文件</source>
        <translation>%1 不是共享数据库的备份文件</translation>
    </message>
    <message>
        <source>数据还原：%1</source>
        <translation>数据还原：%1</translation>
    </message>
    <message>
        <source>数据已还原，但库存流水没有记下还原带来的变动：%1</source>
        <translation>数据已还原，但库存流水没有记下还原带来的变动：%1</translation>
    </message>
    <message>
        <source>还原会替换%1 的全部数据，每个工作站都将看到还原后的库存。确定还原吗？</source>
        <translation>还原会替换%1 的全部数据，每个工作站都将看到还原后的库存。确定还原吗？</translation>
    </message>
</context>
<context>
    <name>TfrmSettings</name>
    <message>
        <source>设置</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>设置计算参数</source>
        <translation>设置计算参数</translation>
    </message>
    <message>
        <source>设置数据表格</source>
        <translation>设置数据表格</translation>
    </message>
    <message>
        <source>保存(&amp;S)</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>优先方案</source>
        <translation>优先方案</translation>
    </message>
    <message>
        <source>利用率最高</source>
        <translation>利用率最高</translation>
    </message>
    <message>
        <source>切割图最少</source>
        <translation>切割图最少</translation>
    </message>
    <message>
        <source>按价格最低</source>
        <translation>按价格最低</translation>
    </message>
    <message>
        <source>损耗设置</source>
        <translation>损耗设置</translation>
    </message>
    <message>
        <source>切割误差：</source>
        <translation>切割误差：</translation>
    </message>
    <message>
        <source>余料可再利用尺寸：</source>
        <translation>余料可再利用尺寸：</translation>
    </message>
    <message>
        <source>默认设置</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>计算结束后，铃音提示！</source>
        <translation>计算结束后，铃音提示！</translation>
    </message>
    <message>
        <source> 秒</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>“深度优化”在计算之后继续搜索省料方案的时间</source>
        <translation>“深度优化”在计算之后继续搜索省料方案的时间</translation>
    </message>
    <message>
        <source>排版图字体大小：</source>
        <translation>排版图字体大小：</translation>
    </message>
    <message>
        <source>计算时间调节器：</source>
        <translation>计算时间调节器：</translation>
    </message>
    <message>
        <source>深度优化时间：</source>
        <translation>深度优化时间：</translation>
    </message>
    <message>
        <source>锯切设置</source>
        <translation>锯切设置</translation>
    </message>
    <message>
        <source>上</source>
        <translation>上</translation>
    </message>
    <message>
        <source>下</source>
        <translation>下</translation>
    </message>
    <message>
        <source>左</source>
        <translation>左</translation>
    </message>
    <message>
        <source>右</source>
        <translation>右</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>随机</translation>
    </message>
    <message>
        <source>横向</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>纵向</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>横条</source>
        <translation>横条</translation>
    </message>
    <message>
        <source>竖条</source>
        <translation>竖条</translation>
    </message>
    <message>
        <source>按靠尺分组：同一阶段中靠尺位置相同的刀连着切，少调靠尺</source>
        <translation>按靠尺分组：同一阶段中靠尺位置相同的刀连着切，少调靠尺</translation>
    </message>
    <message>
        <source>锯缝宽度(mm)：</source>
        <translation>锯缝宽度(mm)：</translation>
    </message>
    <message>
        <source>修边(mm)：</source>
        <translation>修边(mm)：</translation>
    </message>
    <message>
        <source>首刀方向：</source>
        <translation>首刀方向：</translation>
    </message>
    <message>
        <source>排版方式：</source>
        <translation>排版方式：</translation>
    </message>
    <message>
        <source>切割顺序：</source>
        <translation>切割顺序：</translation>
    </message>
    <message>
        <source>序号</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>当前名称</source>
        <translation>当前名称</translation>
    </message>
    <message>
        <source>修改为</source>
        <translation>修改为</translation>
    </message>
    <message>
        <source>是否显示</source>
        <translation>是否显示</translation>
    </message>
    <message>
        <source>原材表格</source>
        <translation>原材表格</translation>
    </message>
    <message>
        <source>零件表格</source>
        <translation>零件表格</translation>
    </message>
    <message>
        <source>表格行数</source>
        <translation>表格行数</translation>
    </message>
    <message>
        <source>锯缝宽度应为 0 到 %1 之间的数字（mm）！</source>
        <translation>锯缝宽度应为 0 到 %1 之间的数字（mm）！</translation>
    </message>
    <message>
        <source>修边应为 0 到 %1 之间的整数（mm），至多为最小原材短边的三分之一！</source>
        <translation>修边应为 0 到 %1 之间的整数（mm），至多为最小原材短边的三分之一！</translation>
    </message>
    <message>
        <source>修边应为 0 到 %1 之间的整数（mm）！</source>
        <translation>修边应为 0 到 %1 之间的整数（mm）！</translation>
    </message>
    <message>
        <source>表格行数应为 %1 到 %2 之间的整数！</source>
        <translation>表格行数应为 %1 到 %2 之间的整数！</translation>
    </message>
    <message>
        <source>切割误差应为 0 到 %1 之间的整数（mm）！</source>
        <translation>切割误差应为 0 到 %1 之间的整数（mm）！</translation>
    </message>
    <message>
        <source>数据库中没有设置记录，设置未保存。</source>
        <translation>数据库中没有设置记录，设置未保存。</translation>
    </message>
    <message>
        <source>设置成功！</source>
        <translation>设置成功！</translation>
    </message>
    <message>
        <source>跟随系统</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>界面语言：</source>
        <translation>界面语言：</translation>
    </message>
    <message>
        <source>下次启动时生效</source>
        <translation>下次启动时生效</translation>
    </message>
    <message>
        <source>计算后自动保存</source>
        <translation>计算后自动保存</translation>
    </message>
    <message>
        <source>已打开或保存过的下料单，计算得到新方案后立即写回它的文件</source>
        <translation>已打开或保存过的下料单，计算得到新方案后立即写回它的文件</translation>
    </message>
    <message>
        <source>余料集中</source>
        <translation>余料集中</translation>
    </message>
    <message>
        <source>同样好的方案中，取余料块数少、单块大的；利用率低的单张原材把零件排向一角</source>
        <translation>同样好的方案中，取余料块数少、单块大的；利用率低的单张原材把零件排向一角</translation>
    </message>
    <message>
        <source>封边/磨边类型</source>
        <translation>封边/磨边类型</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>扣除厚度(mm)</source>
        <translation>扣除厚度(mm)</translation>
    </message>
    <message>
        <source>每边加长(mm)</source>
        <translation>每边加长(mm)</translation>
    </message>
    <message>
        <source>单价(每米)</source>
        <translation>单价(每米)</translation>
    </message>
    <message>
        <source>下料表格的“封边”列用行号（1–9）指定每条边的类型，例如 1120。</source>
        <translation>下料表格的“封边”列用行号（1–9）指定每条边的类型，例如 1120。</translation>
    </message>
    <message>
        <source>封边/磨边类型第 %1 行“%2”：&apos;%3&apos; 应为 0 到 %4 之间的数字！</source>
        <translation>封边/磨边类型第 %1 行“%2”：&apos;%3&apos; 应为 0 到 %4 之间的数字！</translation>
    </message>
</context>
<context>
    <name>TfrmToolMerge</name>
    <message>
        <source>序号</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>相同尺寸合并工具</source>
        <translation>相同尺寸合并工具</translation>
    </message>
    <message>
        <source>例如：300*200需12张，300*200需13张两条相同尺寸，通过本工具可合并为300*200需25张。</source>
        <translation>例如：300*200需12张，300*200需13张两条相同尺寸，通过本工具可合并为300*200需25张。</translation>
    </message>
    <message>
        <source>合并前：</source>
        <translation>合并前：</translation>
    </message>
    <message>
        <source>合并后：</source>
        <translation>合并后：</translation>
    </message>
    <message>
        <source>全部清空</source>
        <translation>全部清空</translation>
    </message>
    <message>
        <source>从Excel粘贴</source>
        <translation>从Excel粘贴</translation>
    </message>
    <message>
        <source>计算</source>
        <translation>计算</translation>
    </message>
    <message>
        <source>导出结果</source>
        <translation>导出结果</translation>
    </message>
    <message>
        <source>剪贴板中没有可粘贴的尺寸，请先在Excel中复制长度、宽度和数量。</source>
        <translation>剪贴板中没有可粘贴的尺寸，请先在Excel中复制长度、宽度和数量。</translation>
    </message>
    <message>
        <source>没有可导出的合并结果，请先按“计算”。</source>
        <translation>没有可导出的合并结果，请先按“计算”。</translation>
    </message>
    <message>
        <source>csv(Excel文件)|*.csv</source>
        <translation>csv(Excel文件)|*.csv</translation>
    </message>
</context>
<context>
    <name>TfrmWuLiao</name>
    <message>
        <source>全部类别</source>
        <translation>全部类别</translation>
    </message>
    <message>
        <source>类别</source>
        <translation>类别</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>名称</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>原材长</source>
        <translation>原材长</translation>
    </message>
    <message>
        <source>原材宽</source>
        <translation>原材宽</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>单价(元/㎡)</source>
        <translation>单价(元/㎡)</translation>
    </message>
    <message>
        <source>库存量</source>
        <translation>库存量</translation>
    </message>
    <message>
        <source>备注</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>原料代码</source>
        <translation>原料代码</translation>
    </message>
    <message>
        <source>原料名称</source>
        <translation>原料名称</translation>
    </message>
    <message>
        <source>余料长度</source>
        <translation>余料长度</translation>
    </message>
    <message>
        <source>余料宽度</source>
        <translation>余料宽度</translation>
    </message>
    <message>
        <source>余料库存</source>
        <translation>余料库存</translation>
    </message>
    <message>
        <source>物料管理</source>
        <translation>物料管理</translation>
    </message>
    <message>
        <source>新增分类</source>
        <translation>新增分类</translation>
    </message>
    <message>
        <source>修改名称</source>
        <translation>修改名称</translation>
    </message>
    <message>
        <source>删除类别</source>
        <translation>删除类别</translation>
    </message>
    <message>
        <source>新增原料</source>
        <translation>新增原料</translation>
    </message>
    <message>
        <source>修改原料</source>
        <translation>修改原料</translation>
    </message>
    <message>
        <source>删除原料</source>
        <translation>删除原料</translation>
    </message>
    <message>
        <source>导出原料</source>
        <translation>导出原料</translation>
    </message>
    <message>
        <source>导入原料</source>
        <translation>导入原料</translation>
    </message>
    <message>
        <source>新增类别</source>
        <translation>新增类别</translation>
    </message>
    <message>
        <source>原材类别</source>
        <translation>原材类别</translation>
    </message>
    <message>
        <source>原材数据</source>
        <translation>原材数据</translation>
    </message>
    <message>
        <source>新增</source>
        <translation>新增</translation>
    </message>
    <message>
        <source>修改库存</source>
        <translation>修改库存</translation>
    </message>
    <message>
        <source>删除余料</source>
        <translation>删除余料</translation>
    </message>
    <message>
        <source>导出余料</source>
        <translation>导出余料</translation>
    </message>
    <message>
        <source>【%1】的原材数据</source>
        <translation>【%1】的原材数据</translation>
    </message>
    <message>
        <source>请先选择要修改的类别名称！</source>
        <translation>请先选择要修改的类别名称！</translation>
    </message>
    <message>
        <source>请先选择要删除的类别名称！</source>
        <translation>请先选择要删除的类别名称！</translation>
    </message>
    <message>
        <source>当前分类下有原材数据，不能删除该类别！</source>
        <translation>当前分类下有原材数据，不能删除该类别！</translation>
    </message>
    <message>
        <source>确定要删除选择的类别吗？删除后无法恢复！</source>
        <translation>确定要删除选择的类别吗？删除后无法恢复！</translation>
    </message>
    <message>
        <source>请选择要修改的原料记录！</source>
        <translation>请选择要修改的原料记录！</translation>
    </message>
    <message>
        <source>请选择要删除的原料记录！</source>
        <translation>请选择要删除的原料记录！</translation>
    </message>
    <message>
        <source>确定要删除选择的原材吗？删除后无法恢复！</source>
        <translation>确定要删除选择的原材吗？删除后无法恢复！</translation>
    </message>
    <message>
        <source>Excel文件|*.xls</source>
        <translation>Excel文件|*.xls</translation>
    </message>
    <message>
        <source>Tarvek报表</source>
        <translation>Tarvek报表</translation>
    </message>
    <message>
        <source>请先选择要添加余料尺寸的原材记录！</source>
        <translation>请先选择要添加余料尺寸的原材记录！</translation>
    </message>
    <message>
        <source>请选择要修改的余料记录！</source>
        <translation>请选择要修改的余料记录！</translation>
    </message>
    <message>
        <source>请选择要删除的余料记录！</source>
        <translation>请选择要删除的余料记录！</translation>
    </message>
    <message>
        <source>确定要删除选择的余料吗？删除后无法恢复！</source>
        <translation>确定要删除选择的余料吗？删除后无法恢复！</translation>
    </message>
    <message>
        <source>库位</source>
        <translation>库位</translation>
    </message>
    <message>
        <source>库存流水</source>
        <translation>库存流水</translation>
    </message>
</context>
<context>
    <name>TfrmYLSel</name>
    <message>
        <source>选择原料</source>
        <translation>选择原料</translation>
    </message>
    <message>
        <source>仅显示原材</source>
        <translation>仅显示原材</translation>
    </message>
    <message>
        <source>物料类别</source>
        <translation>物料类别</translation>
    </message>
    <message>
        <source>代码</source>
        <translation>代码</translation>
    </message>
    <message>
        <source>名称/规格</source>
        <translation>名称/规格</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>长度</source>
        <translation>长度</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>宽度</translation>
    </message>
    <message>
        <source>厚度</source>
        <translation>厚度</translation>
    </message>
    <message>
        <source>单价</source>
        <translation>单价</translation>
    </message>
    <message>
        <source>当前库存</source>
        <translation>当前库存</translation>
    </message>
    <message>
        <source>全选</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>反选</source>
        <translation>反选</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>确定(&amp;O)</translation>
    </message>
    <message>
        <source>共计 %1 种原料</source>
        <translation>共计 %1 种原料</translation>
    </message>
    <message>
        <source>库位</source>
        <translation>库位</translation>
    </message>
    <message>
        <source>余料优先</source>
        <translation>余料优先</translation>
    </message>
    <message>
        <source>勾选的余料排在原材前面并标为优先，计算时先用余料</source>
        <translation>勾选的余料排在原材前面并标为优先，计算时先用余料</translation>
    </message>
    <message>
        <source>名称/规格/尺寸：</source>
        <translation>名称/规格/尺寸：</translation>
    </message>
    <message>
        <source>名称的一部分、扫描的余料条码（Y12-3），或最小尺寸（≥1200×600）</source>
        <translation>名称的一部分、扫描的余料条码（Y12-3），或最小尺寸（≥1200×600）</translation>
    </message>
</context>
<context>
    <name>TfrmYlAdd</name>
    <message>
        <source>新增原材</source>
        <translation>新增原材</translation>
    </message>
    <message>
        <source>添加成功！</source>
        <translation>添加成功！</translation>
    </message>
</context>
<context>
    <name>TfrmYlEdit</name>
    <message>
        <source>修改原料</source>
        <translation>修改原料</translation>
    </message>
    <message>
        <source>修改成功！</source>
        <translation>修改成功！</translation>
    </message>
</context>
<context>
    <name>TfrmYuliaoRuku</name>
    <message>
        <source>余料入库</source>
        <translation>余料入库</translation>
    </message>
    <message>
        <source>长度：</source>
        <translation>长度：</translation>
    </message>
    <message>
        <source>宽度：</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>数量：</source>
        <translation>数量：</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>请输入长度！</source>
        <translation>请输入长度！</translation>
    </message>
    <message>
        <source>请输入宽度！</source>
        <translation>请输入宽度！</translation>
    </message>
    <message>
        <source>请输入数量！</source>
        <translation>请输入数量！</translation>
    </message>
    <message>
        <source>库位：</source>
        <translation>库位：</translation>
    </message>
</context>
<context>
    <name>TreeList</name>
    <message>
        <source>下料总长</source>
        <translation>下料总长</translation>
    </message>
    <message>
        <source>切割总长</source>
        <translation>切割总长</translation>
    </message>
    <message>
        <source>下料数量</source>
        <translation>下料数量</translation>
    </message>
    <message>
        <source>切割数量</source>
        <translation>切割数量</translation>
    </message>
    <message>
        <source>原材用量</source>
        <translation>原材用量</translation>
    </message>
    <message>
        <source>利用率</source>
        <translation>利用率</translation>
    </message>
    <message>
        <source>原材名称</source>
        <translation>原材名称</translation>
    </message>
    <message>
        <source>长</source>
        <translation>长</translation>
    </message>
    <message>
        <source>宽</source>
        <translation>宽</translation>
    </message>
    <message>
        <source>数量</source>
        <translation>数量</translation>
    </message>
    <message>
        <source>零件名称</source>
        <translation>零件名称</translation>
    </message>
    <message>
        <source>长(mm)</source>
        <translation>长(mm)</translation>
    </message>
    <message>
        <source>宽(mm)</source>
        <translation>宽(mm)</translation>
    </message>
</context>
<context>
    <name>TrvkApplication</name>
    <message>
        <source>未知错误</source>
        <translation>未知错误</translation>
    </message>
</context>
<context>
    <name>TsysData</name>
    <message>
        <source>无法正常访问数据库文件，请检查是否被禁止访问？</source>
        <translation>无法正常访问数据库文件，请检查是否被禁止访问？</translation>
    </message>
    <message>
        <source>数据库正被其他程序使用：%1</source>
        <translation>数据库正被其他程序使用：%1</translation>
    </message>
    <message>
        <source>
请等待对方完成后重试。</source>
        <translation>
请等待对方完成后重试。</translation>
    </message>
    <message>
        <source>数据库操作失败：%1（%2）</source>
        <translation>数据库操作失败：%1（%2）</translation>
    </message>
    <message>
        <source> 不是本程序的数据库文件。程序使用默认设置，不改动这个文件。</source>
        <translation> 不是本程序的数据库文件。程序使用默认设置，不改动这个文件。</translation>
    </message>
    <message>
        <source>
操作未完成，本次的全部修改均已撤销。</source>
        <translation>
操作未完成，本次的全部修改均已撤销。</translation>
    </message>
    <message>
        <source>不是数据库文件</source>
        <translation>不是数据库文件</translation>
    </message>
    <message>
        <source>数据库文件已损坏</source>
        <translation>数据库文件已损坏</translation>
    </message>
    <message>
        <source>不是本程序的数据库</source>
        <translation>不是本程序的数据库</translation>
    </message>
    <message>
        <source>标签模板中有超出范围的数值</source>
        <translation>标签模板中有超出范围的数值</translation>
    </message>
    <message>
        <source>数据库中有本程序没有的对象：%1</source>
        <translation>数据库中有本程序没有的对象：%1</translation>
    </message>
    <message>
        <source>数据库 %1 无法升级（%2），程序使用默认设置。</source>
        <translation>数据库 %1 无法升级（%2），程序使用默认设置。</translation>
    </message>
    <message>
        <source>共享数据库 %1</source>
        <translation>共享数据库 %1</translation>
    </message>
    <message>
        <source>无法访问%1：%2</source>
        <translation>无法访问%1：%2</translation>
    </message>
    <message>
        <source>无法连接%1：%2</source>
        <translation>无法连接%1：%2</translation>
    </message>
    <message>
        <source>
选“重试”再次连接，选“取消”改用本机数据库。</source>
        <translation>
选“重试”再次连接，选“取消”改用本机数据库。</translation>
    </message>
    <message>
        <source> 不是本程序的数据库。程序使用默认设置，不改动这个数据库。</source>
        <translation> 不是本程序的数据库。程序使用默认设置，不改动这个数据库。</translation>
    </message>
    <message>
        <source>与%1 的连接中断（%2）</source>
        <translation>与%1 的连接中断（%2）</translation>
    </message>
    <message>
        <source>%1 与其他工作站的操作冲突（%2）</source>
        <translation>%1 与其他工作站的操作冲突（%2）</translation>
    </message>
    <message>
        <source>%1 没有在规定时间内完成操作（%2）</source>
        <translation>%1 没有在规定时间内完成操作（%2）</translation>
    </message>
</context>
<context>
    <name>Utilities</name>
    <message>
        <source>无法读取文件：%1（%2）</source>
        <translation>无法读取文件：%1（%2）</translation>
    </message>
    <message>
        <source>合并前 第%1行 %2：&apos;%3&apos; 不是有效的整数</source>
        <translation>合并前 第%1行 %2：&apos;%3&apos; 不是有效的整数</translation>
    </message>
    <message>
        <source>合并后 第%1行含有 %2 编码无法保存的字符，未保存。</source>
        <translation>合并后 第%1行含有 %2 编码无法保存的字符，未保存。</translation>
    </message>
    <message>
        <source>性能计时</source>
        <translation>性能计时</translation>
    </message>
    <message>
        <source>%1：%2，调用 %3 次，用时 %4 毫秒</source>
        <translation>%1：%2，调用 %3 次，用时 %4 毫秒</translation>
    </message>
    <message>
        <source>合计：%1 毫秒</source>
        <translation>合计：%1 毫秒</translation>
    </message>
</context>
<context>
    <name>Workbook</name>
    <message>
        <source>content.xml：%1=&quot;%2&quot; 不是正整数</source>
        <translation>content.xml：%1=&quot;%2&quot; 不是正整数</translation>
    </message>
    <message>
        <source>工作表超过 %1 列</source>
        <translation>工作表超过 %1 列</translation>
    </message>
    <message>
        <source>缺少 content.xml</source>
        <translation>缺少 content.xml</translation>
    </message>
    <message>
        <source>工作表超过 %1 行</source>
        <translation>工作表超过 %1 行</translation>
    </message>
    <message>
        <source>工作簿的单元格超过 %1 个</source>
        <translation>工作簿的单元格超过 %1 个</translation>
    </message>
    <message>
        <source>工作簿的记录不完整（文件已损坏）</source>
        <translation>工作簿的记录不完整（文件已损坏）</translation>
    </message>
    <message>
        <source>不是 Excel 5 到 2003 的工作簿</source>
        <translation>不是 Excel 5 到 2003 的工作簿</translation>
    </message>
    <message>
        <source>共享字符串超过 %1 个</source>
        <translation>共享字符串超过 %1 个</translation>
    </message>
    <message>
        <source>共享字符串编号 %1 无效</source>
        <translation>共享字符串编号 %1 无效</translation>
    </message>
    <message>
        <source>复合文件已损坏（%1）</source>
        <translation>复合文件已损坏（%1）</translation>
    </message>
    <message>
        <source>工作簿超过 %1 MB</source>
        <translation>工作簿超过 %1 MB</translation>
    </message>
    <message>
        <source>复合文件中没有 Excel 工作簿</source>
        <translation>复合文件中没有 Excel 工作簿</translation>
    </message>
    <message>
        <source>缺少工作簿部分 %1</source>
        <translation>缺少工作簿部分 %1</translation>
    </message>
    <message>
        <source>%1：无效的单元格位置“%2”</source>
        <translation>%1：无效的单元格位置“%2”</translation>
    </message>
    <message>
        <source>%1：共享字符串编号“%2”无效</source>
        <translation>%1：共享字符串编号“%2”无效</translation>
    </message>
    <message>
        <source>%1 含有文档类型声明（&lt;!DOCTYPE&gt;），不是工作簿</source>
        <translation>%1 含有文档类型声明（&lt;!DOCTYPE&gt;），不是工作簿</translation>
    </message>
    <message>
        <source>%1 不完整</source>
        <translation>%1 不完整</translation>
    </message>
    <message>
        <source>%1 不是完好的 XML（第 %2 行：%3）</source>
        <translation>%1 不是完好的 XML（第 %2 行：%3）</translation>
    </message>
    <message>
        <source>不是完整的工作簿（zip：%1）</source>
        <translation>不是完整的工作簿（zip：%1）</translation>
    </message>
    <message>
        <source>无法解压 %1（%2）</source>
        <translation>无法解压 %1（%2）</translation>
    </message>
    <message>
        <source>解压后超过 %1 MB，不像是工作簿</source>
        <translation>解压后超过 %1 MB，不像是工作簿</translation>
    </message>
    <message>
        <source>|Excel 工作簿|*.xlsx</source>
        <translation>|Excel 工作簿|*.xlsx</translation>
    </message>
    <message>
        <source>无法读取文件：%1（%2）</source>
        <translation>无法读取文件：%1（%2）</translation>
    </message>
    <message>
        <source>不是 Excel 或 OpenDocument 工作簿</source>
        <translation>不是 Excel 或 OpenDocument 工作簿</translation>
    </message>
    <message>
        <source>不是完整的工作簿（zip 文件已损坏）</source>
        <translation>不是完整的工作簿（zip 文件已损坏）</translation>
    </message>
    <message>
        <source>不是工作簿，也不是文本表格</source>
        <translation>不是工作簿，也不是文本表格</translation>
    </message>
    <message>
        <source>超过 %1 MB</source>
        <translation>超过 %1 MB</translation>
    </message>
    <message>
        <source>文件是空的</source>
        <translation>文件是空的</translation>
    </message>
    <message>
        <source>内存不足</source>
        <translation>内存不足</translation>
    </message>
    <message>
        <source>单元格文字过长</source>
        <translation>单元格文字过长</translation>
    </message>
    <message>
        <source>数据超过 .xls 工作表的上限（%1 行、%2 列），请保存为 .xlsx</source>
        <translation>数据超过 .xls 工作表的上限（%1 行、%2 列），请保存为 .xlsx</translation>
    </message>
    <message>
        <source>工作表名称无效：</source>
        <translation>工作表名称无效：</translation>
    </message>
    <message>
        <source>单元格的文字超过 %1 个字符</source>
        <translation>单元格的文字超过 %1 个字符</translation>
    </message>
    <message>
        <source>工作簿的文字超过 %1 个字符</source>
        <translation>工作簿的文字超过 %1 个字符</translation>
    </message>
    <message>
        <source>%1：无效的行号“%2”</source>
        <translation>%1：无效的行号“%2”</translation>
    </message>
    <message>
        <source>%1 中有元素的属性超过 %2 个，不是工作簿</source>
        <translation>%1 中有元素的属性超过 %2 个，不是工作簿</translation>
    </message>
    <message>
        <source>第 %1 行第 %2 列的文字超过 32767 个字符</source>
        <translation>第 %1 行第 %2 列的文字超过 32767 个字符</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>[Tarvek]系列软件</source>
        <translation>[Tarvek]系列软件</translation>
    </message>
</context>
<context>
    <name>trvkcut</name>
    <message>
        <source>%1: &quot;%2&quot; is not one of %3</source>
        <translation>%1：“%2”不是 %3 之一</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of millimetres from 0 to %3</source>
        <translation>%1：“%2”不是 0 到 %3 之间的整数毫米</translation>
    </message>
    <message>
        <source>%1: %2 comma-separated values expected</source>
        <translation>%1：应为 %2 个以逗号分隔的值</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a number from %3 to %4</source>
        <translation>%1：“%2”不是 %3 到 %4 之间的数</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number of at least %3</source>
        <translation>%1：“%2”不是不小于 %3 的整数</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot; is not a whole number from %3 to %4</source>
        <translation>%1：“%2”不是 %3 到 %4 之间的整数</translation>
    </message>
    <message>
        <source>search passes, 30 schemes each (default 10)</source>
        <translation>搜索遍数，每遍 30 个方案（默认 10）</translation>
    </message>
    <message>
        <source>what wins: utilisation, fewest patterns or lowest price (default uti)</source>
        <translation>优先方案：利用率最高、切割图最少或价格最低（默认 uti）</translation>
    </message>
    <message>
        <source>saw kerf, 0 to 20 mm (default 0)</source>
        <translation>锯缝宽度，0 到 20 mm（默认 0）</translation>
    </message>
    <message>
        <source>trims of every sheet&apos;s top, bottom, left and right edges in mm (default 0)</source>
        <translation>每张原材上、下、左、右的修边，mm（默认 0）</translation>
    </message>
    <message>
        <source>size tolerance, 0 to 10 mm (default 0)</source>
        <translation>切割误差，0 到 10 mm（默认 0）</translation>
    </message>
    <message>
        <source>first cut at random, across or along the sheet (default hv)</source>
        <translation>首刀方向：随机、横向或纵向（默认 hv）</translation>
    </message>
    <message>
        <source>free layout, horizontal or vertical strips (default regular)</source>
        <translation>排版方式：自由、横条或竖条（默认 regular）</translation>
    </message>
    <message>
        <source>smallest reusable offcut in mm (default 100,100)</source>
        <translation>可再利用余料的最小尺寸，mm（默认 100,100）</translation>
    </message>
    <message>
        <source>seed of the random search, 0 to 2^53 - 1, for a repeatable run</source>
        <translation>随机搜索的种子，0 到 2^53 - 1，用于可重现的计算</translation>
    </message>
    <message>
        <source>builds run at once (default: every core)</source>
        <translation>同时进行的构建数（默认：全部核心）</translation>
    </message>
    <message>
        <source>run the deep search for this long after the passes</source>
        <translation>各遍搜索之后进行这么长时间的深度优化</translation>
    </message>
    <message>
        <source>run the deep search for N schemes (repeatable with a seed)</source>
        <translation>深度优化构建 N 个方案（配合种子可重现）</translation>
    </message>
    <message>
        <source>order of the saw&apos;s plan: fewest cuts, or grouped by fence (default cuts)</source>
        <translation>切割顺序：最少刀数或按靠尺分组（默认 cuts）</translation>
    </message>
    <message>
        <source>key of project files (default D3C7E5A)</source>
        <translation>方案文件的密钥（默认 D3C7E5A）</translation>
    </message>
    <message>
        <source>save the job with its scheme as a project file</source>
        <translation>将作业和方案保存为方案文件</translation>
    </message>
    <message>
        <source>write the result as JSON to FILE, or only the JSON to standard output</source>
        <translation>将结果以 JSON 写入文件，或只将 JSON 写到标准输出</translation>
    </message>
    <message>
        <source>one PNG per layout in DIR</source>
        <translation>每张排版图一个 PNG，写入目录</translation>
    </message>
    <message>
        <source>width of a PNG, 100 to 16000 pixels (default 1200)</source>
        <translation>PNG 的宽度，100 到 16000 像素（默认 1200）</translation>
    </message>
    <message>
        <source>the PDF to write</source>
        <translation>要写入的 PDF</translation>
    </message>
    <message>
        <source>with each layout&apos;s parts, saw work and cutting plan</source>
        <translation>附每张排版图的零件、锯切和切割顺序</translation>
    </message>
    <message>
        <source>one DXF drawing per layout in DIR</source>
        <translation>每张排版图一个 DXF 图形，写入目录</translation>
    </message>
    <message>
        <source>one SVG drawing per layout in DIR</source>
        <translation>每张排版图一个 SVG 图形，写入目录</translation>
    </message>
    <message>
        <source>the parts of every layout</source>
        <translation>每张排版图的零件</translation>
    </message>
    <message>
        <source>the offcut list (labels: one label per reusable offcut)</source>
        <translation>余料清单（labels：每块可再利用的余料一张标签）</translation>
    </message>
    <message>
        <source>the parts left uncut</source>
        <translation>未切割的零件</translation>
    </message>
    <message>
        <source>the label template (default: the first)</source>
        <translation>标签模板（默认：第一个）</translation>
    </message>
    <message>
        <source>solve a job CSV, a workbook or a project file</source>
        <translation>计算作业 CSV、工作簿或方案文件</translation>
    </message>
    <message>
        <source>the summary or JSON of a project file&apos;s scheme</source>
        <translation>方案文件中方案的汇总或 JSON</translation>
    </message>
    <message>
        <source>draw every layout as PNG, PDF, DXF or SVG</source>
        <translation>将每张排版图画成 PNG、PDF、DXF 或 SVG</translation>
    </message>
    <message>
        <source>write a list as a workbook</source>
        <translation>将清单写成工作簿</translation>
    </message>
    <message>
        <source>print the labels to a PDF of A4 label sheets</source>
        <translation>将标签打印到 A4 标签纸的 PDF</translation>
    </message>
    <message>
        <source>usage: trvkcut %1 %2 [options]
%3

options:
</source>
        <translation>用法：trvkcut %1 %2 [选项]
%3

选项：
</translation>
    </message>
    <message>
        <source>this text</source>
        <translation>本说明</translation>
    </message>
    <message>
        <source>commands:</source>
        <translation>命令：</translation>
    </message>
    <message>
        <source>`trvkcut COMMAND --help` lists a command&apos;s options; `trvkcut --version` prints the version and the database in use.</source>
        <translation>`trvkcut 命令 --help` 列出命令的选项；`trvkcut --version` 显示版本和所用的数据库。</translation>
    </message>
    <message>
        <source>no command given</source>
        <translation>没有给出命令</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令“%1”</translation>
    </message>
    <message>
        <source>%1 does not take %2</source>
        <translation>%1 不接受 %2</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 需要一个值</translation>
    </message>
    <message>
        <source>more than one input: &quot;%1&quot;</source>
        <translation>多于一个输入：“%1”</translation>
    </message>
    <message>
        <source>%1 takes one of --cut-parts, --offcuts and --uncut</source>
        <translation>%1 只接受 --cut-parts、--offcuts 和 --uncut 中的一个</translation>
    </message>
    <message>
        <source>--seed: &quot;%1&quot; is not a whole number from 0 to %2</source>
        <translation>--seed：“%1”不是 0 到 %2 之间的整数</translation>
    </message>
    <message>
        <source>--width: at most %1 pixels</source>
        <translation>--width：至多 %1 像素</translation>
    </message>
    <message>
        <source>no input file given</source>
        <translation>没有给出输入文件</translation>
    </message>
    <message>
        <source>render needs one of --png DIR, --pdf FILE, --dxf DIR or --svg DIR</source>
        <translation>render 需要 --png 目录、--pdf 文件、--dxf 目录或 --svg 目录之一</translation>
    </message>
    <message>
        <source>--details goes with --pdf</source>
        <translation>--details 须与 --pdf 一起使用</translation>
    </message>
    <message>
        <source>export needs --cut-parts, --offcuts or --uncut</source>
        <translation>export 需要 --cut-parts、--offcuts 或 --uncut</translation>
    </message>
    <message>
        <source>export needs the workbook to write (.xls or .xlsx)</source>
        <translation>export 需要要写入的工作簿（.xls 或 .xlsx）</translation>
    </message>
    <message>
        <source>--deep and --deep-iterations: give one budget</source>
        <translation>--deep 与 --deep-iterations：只能给出一个</translation>
    </message>
    <message>
        <source>labels needs --pdf FILE</source>
        <translation>labels 需要 --pdf 文件</translation>
    </message>
    <message>
        <source>usage:</source>
        <translation>用法：</translation>
    </message>
    <message>
        <source>pass %1/%2  best %3</source>
        <translation>第 %1/%2 遍  最佳 %3</translation>
    </message>
    <message>
        <source>deep search %1%  best %2</source>
        <translation>深度优化 %1%  最佳 %2</translation>
    </message>
    <message>
        <source>: %1 needs a project file (.FTC)</source>
        <translation>：%1 需要项目文件（.FTC）</translation>
    </message>
    <message>
        <source>: the trims leave nothing of sheet row %1 (%2 × %3)</source>
        <translation>：修边后原材第 %1 行（%2 × %3）已无可用部分</translation>
    </message>
    <message>
        <source>: %1 part rows and %2 pieces are more than one calculation takes: at most %3 rows, %4 pieces and %5 rows × pieces</source>
        <translation>：%1 行下料、%2 件，超出一次计算的上限：最多 %3 行、%4 件，且行数 × 件数不超过 %5</translation>
    </message>
    <message>
        <source>the calculation failed: %1</source>
        <translation>计算失败：%1</translation>
    </message>
    <message>
        <source>cannot be made</source>
        <translation>无法建立</translation>
    </message>
    <message>
        <source>the drawing could not be made</source>
        <translation>无法生成排版图</translation>
    </message>
    <message>
        <source>the image is too large</source>
        <translation>图像过大</translation>
    </message>
    <message>
        <source>: the sheet is drawn smaller to fit %1 pixels</source>
        <translation>：原材按 %1 像素缩小绘制</translation>
    </message>
    <message>
        <source>: cannot be read: no such database</source>
        <translation>：无法读取：没有这个数据库</translation>
    </message>
    <message>
        <source>: cannot be used: </source>
        <translation>：无法使用：</translation>
    </message>
    <message>
        <source>: no label template &quot;%1&quot;; there are: %2</source>
        <translation>：没有标签模板“%1”；现有：%2</translation>
    </message>
    <message>
        <source>only the first %1 labels are printed</source>
        <translation>只打印前 %1 个标签</translation>
    </message>
    <message>
        <source>picture not found: %1</source>
        <translation>找不到图片：%1</translation>
    </message>
    <message>
        <source>%1 labels</source>
        <translation>%1 个标签</translation>
    </message>
    <message>
        <source>database: %1</source>
        <translation>数据库：%1</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>cannot be written</source>
        <translation>无法写入</translation>
    </message>
    <message>
        <source>: part row %1: no sheet row of material &quot;%2&quot;</source>
        <translation>：下料 件%1 的材料“%2”没有对应的原材</translation>
    </message>
    <message>
        <source>of equally good schemes take the one with fewer, larger offcuts, and pack sparse single sheets into a corner</source>
        <translation>同样好的方案中取余料块数少、单块大的，利用率低的单张原材把零件排向一角</translation>
    </message>
    <message>
        <source>the stock of the database: list, post a scheme, book its offcuts, the ledger</source>
        <translation>数据库中的库存：列出、按方案冲减、余料入库、库存流水</translation>
    </message>
    <message>
        <source>: a project file (.FTC) with a scheme is needed</source>
        <translation>：需要含切割方案的方案文件（.FTC）</translation>
    </message>
    <message>
        <source>: the file holds no scheme</source>
        <translation>：文件中没有切割方案</translation>
    </message>
    <message>
        <source>the stock cannot be read</source>
        <translation>无法读取库存</translation>
    </message>
    <message>
        <source>: the scheme takes no sheet from stock</source>
        <translation>：方案所用的原材都不是从库存中选择的</translation>
    </message>
    <message>
        <source>: the scheme has no offcuts of sheets from stock</source>
        <translation>：方案没有从库存原材切出的余料</translation>
    </message>
    <message>
        <source>--%1: &quot;%2&quot; is no date (yyyy-mm-dd)</source>
        <translation>--%1：“%2”不是日期（yyyy-mm-dd）</translation>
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
        <translation>用法：trvkcut stock [--db 数据库] 命令 [选项]
数据库中的库存：本机选定的数据库，或“数据库”（数据库文件，或
postgresql://用户@主机[:端口]/数据库名；环境变量 TRVKCUT_DB 也可指定）

命令：
  list [--json]                         原料和余料及其编号、数量
  post 方案.FTC [--allow-negative]      按方案冲减库存
  book 方案.FTC [--place 库位]          方案的余料入库，并打印余料编号
  ledger [--json] [--from 日期] [--to 日期] [--item 文字]   库存流水
  --key 密钥                            加密方案文件的密钥

退出码：0 完成，1 失败，2 输入有误，3 被拒绝：库存已不是方案所需的数量
（其他工作站先操作了）；没有做任何修改。
</translation>
    </message>
    <message>
        <source>no stock command given (list, post, book or ledger)</source>
        <translation>没有给出库存命令（list、post、book 或 ledger）</translation>
    </message>
    <message>
        <source>unknown stock command &quot;%1&quot;</source>
        <translation>未知的库存命令“%1”</translation>
    </message>
    <message>
        <source>stock %1 needs one project file</source>
        <translation>stock %1 需要一个方案文件</translation>
    </message>
    <message>
        <source>stock %1 takes no file</source>
        <translation>stock %1 不带文件</translation>
    </message>
    <message>
        <source>the database of the label templates: a file or postgresql://user@host/name (default: this computer&apos;s)</source>
        <translation>标签模板所在的数据库：数据库文件或 postgresql://用户@主机/数据库名（默认：本机选定的数据库）</translation>
    </message>
    <message>
        <source>the workbook to write</source>
        <translation>要写入的工作簿</translation>
    </message>
    <message>
        <source>charge the sheets used, or the pieces&apos; own area (default sheets)</source>
        <translation>按所用原材计价，或按成品自身面积计价（默认按原材）</translation>
    </message>
    <message>
        <source>the least area charged a piece, by the parts rule (default 0)</source>
        <translation>按成品面积计价时每块的最小计价面积（默认 0）</translation>
    </message>
    <message>
        <source>price per metre of saw cut (default 0: none)</source>
        <translation>每米锯切的价格（默认 0：不收）</translation>
    </message>
    <message>
        <source>tax added to the total (default 0)</source>
        <translation>加在总价上的税率（默认 0）</translation>
    </message>
    <message>
        <source>the customer the quote is for</source>
        <translation>报价单的客户</translation>
    </message>
    <message>
        <source>a customer quote of the scheme as a PDF or a workbook</source>
        <translation>方案的客户报价单，PDF 或工作簿</translation>
    </message>
    <message>
        <source>quote needs one of --pdf FILE and --xlsx FILE</source>
        <translation>quote 需要 --pdf 文件 与 --xlsx 文件 之一</translation>
    </message>
    <message>
        <source>: part row %1: edge type %2 is declared neither by an edge record nor in the database</source>
        <translation>：下料第 %1 行：封边类型 %2 既没有 edge 记录声明，数据库中也没有</translation>
    </message>
</context>
</TS>
