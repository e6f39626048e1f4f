/*
 * Runs the `trvkcut stock` subcommands (list, post, book and ledger) against a database that is
 * either a local file or a PostgreSQL server. RunStockCommand parses the arguments, checks the
 * command and how many files it takes, and opens the database through CommandDatabase. It then
 * hands off to one handler per command. post and book both load a project file through ReadScheme,
 * which rebuilds the scheme's result from the file's parameters. post then takes the sheets off
 * the stock, and book books the offcuts into it. Every exception is caught in RunStockCommand and
 * turned into one of the TExit codes.
 */
#include "cli/StockCommands.h"

#include <memory>

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>

#include "optimizer/CutTree.h"
#include "platform/NumberText.h"
#include "projectfile/JobCsv.h"
#include "projectfile/TextEnvelope.h"
#include "projectfile/UnitFileOpt.h"
#include "results/UnitD2RectDisp.h"
#include "stock/StockLedger.h"
#include "stock/StockPosting.h"
#include "store/UnitBLL.h"

namespace {

// These values are the process exit codes that StockHelp describes to the user: 0 done, 1 failed,
// 2 bad input, 3 refused.
enum TExit { Done = 0, Failed = 1, BadInput = 2, Refused = 3 };

} // namespace

// The place is chosen in order: the --db value, then the TRVKCUT_DB environment variable, then
// ChosenDatabase(). A URI that fails to parse, a path that is not an existing file, and a file
// that TsysData rejects all throw TJobError, so each of them exits as bad input.
std::unique_ptr<TsysData> CommandDatabase(const QString& named)
{
    const QString place = named.isEmpty() ? qEnvironmentVariable("TRVKCUT_DB") : named;
    if (place.isEmpty())
        return ChosenDatabase();
    if (TServerAddress::IsUri(place)) {
        QString reason;
        const std::optional<TServerAddress> server = TServerAddress::FromUri(place, &reason);
        if (!server)
            throw TJobError(Echo(place) + QStringLiteral(": ") + reason);
        return std::make_unique<TsysData>(*server);
    }
    if (!QFileInfo(place).isFile())
        throw TJobError(place + QCoreApplication::translate("trvkcut", ": cannot be read: no such database"));
    // The reason is declared in the if's initializer, so it stays in scope only for this check and
    // its error message.
    if (QString reason; !TsysData::IsProgramDatabase(place, &reason))
        throw TJobError(place + QCoreApplication::translate("trvkcut", ": cannot be used: ") + reason);
    return std::make_unique<TsysData>(place);
}

namespace {

// Pairs the scheme read from a project file with the result computed from it. Post needs only the
// scheme, and Book needs only the result's offcuts.
struct TScheme
{
    TD2RSchame schame;
    TD2Rslt result;
};

TScheme ReadScheme(const QString& file, const QString& key)
{
    // The suffix check ignores case, so both "a.ftc" and "A.FTC" pass. Any other file is refused
    // before it is opened.
    if (!file.endsWith(QStringLiteral(".ftc"), Qt::CaseInsensitive))
        throw TJobError(
            file + QCoreApplication::translate("trvkcut", ": a project file (.FTC) with a scheme is needed"));
    try {
        const TProjectContent content = ReadProjectFile(file, key);
        TD2RPrm prm;
        content.params.ApplyTo(prm);
        TScheme scheme{content.schame, {}};
        // A project file that holds parts but no scheme is refused here. Without this check, there
        // would be nothing to post or book.
        if (scheme.schame.isEmpty())
            throw TJobError(file + QCoreApplication::translate("trvkcut", ": the file holds no scheme"));
        // SetSawOffcuts updates the scheme with prm before GetResult reads it, so the result is
        // built from the scheme as updated by the file's own parameters.
        SetSawOffcuts(scheme.schame, prm);
        scheme.result = TD2Result().GetResult(scheme.schame, prm, content.eles);
        return scheme;
    } catch (const TFileError& e) {
        throw TJobError(e.Text());
    }
}

// Joins length and width with "×", writing each number with '.' as the decimal mark. For example,
// 2440 and 1220 become the two numbers on either side of "×".
QString SizeText(double length, double width)
{
    return GeneralText(length, QLatin1Char('.')) + QStringLiteral("×") + GeneralText(width, QLatin1Char('.'));
}

// Both the JSON rows and the text lines are built in the same loops. Only one of them is written
// at the end, depending on json.
void List(TsysData& data, bool json, QTextStream& out)
{
    QSqlQuery materials = data.OpenQuery(
        QStringLiteral("SELECT i.ylID,i.ylCode,i.ylName,i.length,i.width,i.houdu,i.kcl,i.price,c.cateName "
                       "FROM fxYlinfo i LEFT JOIN fxYlCate c ON i.cateID=c.cateID ORDER BY i.ylID"));
    // If the materials query cannot run, the result is a std::runtime_error, which RunStockCommand
    // maps to exit 1.
    if (!materials.isActive())
        throw std::runtime_error(
            QCoreApplication::translate("trvkcut", "the stock cannot be read").toStdString());
    QJsonArray materialRows;
    QString text;
    while (materials.next()) {
        // The column indices follow the SELECT list: 0 is ylID, 1 is ylCode, and so on, up to 8
        // for cateName.
        const auto value = [&](int c) { return materials.value(c); };
        materialRows.append(QJsonObject{{QStringLiteral("key"), value(0).toString()},
                                        {QStringLiteral("code"), value(1).toString()},
                                        {QStringLiteral("name"), value(2).toString()},
                                        {QStringLiteral("length"), value(3).toDouble()},
                                        {QStringLiteral("width"), value(4).toDouble()},
                                        {QStringLiteral("thickness"), value(5).toDouble()},
                                        {QStringLiteral("count"), value(6).toDouble()},
                                        {QStringLiteral("price"), value(7).toDouble()},
                                        {QStringLiteral("category"), value(8).toString()}});
        // A material's text line has four tab-separated fields: key, name, size and count. The
        // code and the price appear only in the JSON.
        text += QStringLiteral("%1\t%2\t%3\t%4\n")
                    .arg(value(0).toString(), value(2).toString(),
                         SizeText(value(3).toDouble(), value(4).toDouble()),
                         GeneralText(value(6).toDouble(), QLatin1Char('.')));
    }
    QSqlQuery offcuts = data.OpenQuery(
        QStringLiteral("SELECT ID,ylID,ylName,length,width,kcl,place FROM vYuliao ORDER BY ID"));
    QJsonArray offcutRows;
    while (offcuts.next()) {
        const auto value = [&](int c) { return offcuts.value(c); };
        // The offcut's key is derived from its numeric ID. The same string is used for the JSON
        // "key" and the first text column.
        const QString key = TStockRef::OffcutStockID(value(0).toLongLong());
        offcutRows.append(QJsonObject{{QStringLiteral("key"), key},
                                      {QStringLiteral("material_key"), value(1).toString()},
                                      {QStringLiteral("name"), value(2).toString()},
                                      {QStringLiteral("length"), value(3).toDouble()},
                                      {QStringLiteral("width"), value(4).toDouble()},
                                      {QStringLiteral("count"), value(5).toDouble()},
                                      {QStringLiteral("place"), value(6).toString()}});
        // An offcut's text line has a fifth field, its place, after the count.
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\n")
                    .arg(key, value(2).toString(), SizeText(value(3).toDouble(), value(4).toDouble()),
                         GeneralText(value(5).toDouble(), QLatin1Char('.')), value(6).toString());
    }
    if (json)
        out << QString::fromUtf8(QJsonDocument(QJsonObject{{QStringLiteral("materials"), materialRows},
                                                           {QStringLiteral("offcuts"), offcutRows}})
                                     .toJson(QJsonDocument::Indented));
    else
        out << text;
}

int Post(TsysData& data, const QString& file, const QString& key, bool allowNegative, QTextStream& out)
{
    // A scheme that draws no sheet from stock is refused before DeductStock runs, so nothing is
    // written to the stock.
    const QList<TStockUse> uses = StockUses(ReadScheme(file, key).schame);
    if (uses.isEmpty())
        throw TJobError(file +
                        QCoreApplication::translate("trvkcut", ": the scheme takes no sheet from stock"));
    // The reason recorded with the deduction names only the file's base name, not its directory.
    // allowNegative is passed through unchanged from --allow-negative.
    DeductStock(uses,
                QCoreApplication::translate("TStockCommands", "冲减库存：%1").arg(QFileInfo(file).fileName()),
                allowNegative, data);
    // One line is printed per use, with the count prefixed by '-'. For example, a count of 3
    // prints as "-3".
    for (const TStockUse& use : uses)
        out << use.ref.Text() << '\t' << use.name << '\t' << SizeText(use.length, use.width) << '\t' << '-'
            << GeneralText(use.count, QLatin1Char('.')) << '\n';
    return Done;
}

int Book(TsysData& data, const QString& file, const QString& key, const QString& place, QTextStream& out)
{
    const TBinSizeArr offcuts = ReadScheme(file, key).result.BinSizeArr;
    // There is one booking per offcut, all identical: each is flagged true and carries the --place
    // value, which is empty when the option is not given.
    QList<TOffcutBooking> bookings(offcuts.size(), TOffcutBooking{true, place});
    // At least one offcut must come from a sheet in stock. Otherwise nothing is booked and the
    // command exits as bad input.
    if (std::none_of(offcuts.begin(), offcuts.end(),
                     [](const TBinSize& o) { return TStockRef::Of(o.rawDbID).FromStock(); }))
        throw TJobError(file + QCoreApplication::translate(
                                   "trvkcut", ": the scheme has no offcuts of sheets from stock"));
    const QStringList codes = BookSchemeOffcuts(
        offcuts, bookings,
        QCoreApplication::translate("TStockCommands", "余料入库：%1").arg(QFileInfo(file).fileName()), data);
    // codes lines up with offcuts by index. An offcut whose code is empty or missing prints
    // nothing.
    for (qsizetype i = 0; i < offcuts.size(); ++i) {
        if (!codes.value(i).isEmpty())
            out << codes[i] << '\t' << offcuts[i].rawName << '\t'
                << SizeText(offcuts[i].length, offcuts[i].width) << "\t+" << offcuts[i].count << '\t' << place
                << '\n';
    }
    return Done;
}

// Text output has one tab-separated line per ledger row, with the timestamp in ISO form. JSON
// output is an array of objects with the same fields.
void Ledger(TsysData& data, bool json, const QDate& from, const QDate& to, const QString& item,
            QTextStream& out)
{
    const QList<TLedgerRow> rows = LedgerRows(item, from, to, data);
    if (!json) {
        for (const TLedgerRow& row : rows)
            out << row.at.toString(Qt::ISODate) << '\t' << row.station << '\t' << row.user << '\t' << row.item
                << '\t' << GeneralText(row.before, QLatin1Char('.')) << '\t'
                << GeneralText(row.after, QLatin1Char('.')) << '\t' << row.reason << '\n';
        return;
    }
    QJsonArray lines;
    for (const TLedgerRow& row : rows)
        lines.append(QJsonObject{{QStringLiteral("at"), row.at.toString(Qt::ISODate)},
                                 {QStringLiteral("station"), row.station},
                                 {QStringLiteral("user"), row.user},
                                 {QStringLiteral("item"), row.item},
                                 {QStringLiteral("before"), row.before},
                                 {QStringLiteral("after"), row.after},
                                 {QStringLiteral("reason"), row.reason}});
    out << QString::fromUtf8(QJsonDocument(lines).toJson(QJsonDocument::Indented));
}

// If the option is not given, the supplied default is returned. A value given in any form other
// than ISO yyyy-mm-dd (12/31, for example) throws a TJobError that names the option.
QDate DateOption(const QCommandLineParser& parser, const QString& name, const QDate& otherwise)
{
    if (!parser.isSet(name))
        return otherwise;
    const QDate date = QDate::fromString(parser.value(name), Qt::ISODate);
    if (!date.isValid())
        throw TJobError(QCoreApplication::translate("trvkcut", "--%1: \"%2\" is no date (yyyy-mm-dd)")
                            .arg(name, Echo(parser.value(name))));
    return date;
}

} // namespace

// The help text documents the same options and exit codes that RunStockCommand registers and
// returns.
QString StockHelp()
{
    return QCoreApplication::translate(
        "trvkcut",
        "usage: trvkcut stock [--db DATABASE] COMMAND [options]\n"
        "the stock of the database: this computer's, or DATABASE (a database file, or\n"
        "postgresql://user@host[:port]/name; the environment variable TRVKCUT_DB names one too)\n\n"
        "commands:\n"
        "  list [--json]                         materials and offcuts with their keys and counts\n"
        "  post FILE.FTC [--allow-negative]      take the scheme's sheets off the stock\n"
        "  book FILE.FTC [--place PLACE]         put the scheme's offcuts into stock, printing their codes\n"
        "  ledger [--json] [--from DATE] [--to DATE] [--item TEXT]   the stock ledger\n"
        "  --key KEY                             the key of an enciphered project file\n\n"
        "exit codes: 0 done, 1 failed, 2 bad input, 3 refused: the stock is no longer what the\n"
        "scheme needs (another station was first); nothing was changed.\n");
}

int RunStockCommand(const QStringList& arguments, QTextStream& out, QTextStream& err)
{
    QCommandLineParser parser;
    // Single-dash words are read as long options, so "-json" works the same as "--json".
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QStringList valued{QStringLiteral("db"),   QStringLiteral("key"), QStringLiteral("place"),
                             QStringLiteral("from"), QStringLiteral("to"),  QStringLiteral("item")};
    // Each valued option takes a value named after itself. The flags take no value.
    for (const QString& name : valued)
        parser.addOption(QCommandLineOption(name, QString(), name));
    for (const char* flag : {"json", "allow-negative", "help"})
        parser.addOption(QCommandLineOption(QLatin1String(flag)));
    try {
        // "trvkcut" is prepended because QCommandLineParser treats the first element as the
        // program name and skips it.
        if (!parser.parse(QStringList{QStringLiteral("trvkcut")} + arguments))
            throw TJobError(parser.errorText());
        if (parser.isSet(QStringLiteral("help"))) {
            out << StockHelp() << Qt::flush;
            return Done;
        }
        // The first positional argument is the word "stock" itself, so dropping it leaves the
        // subcommand and its file.
        const QStringList words = parser.positionalArguments().mid(1); // after "stock"
        const QString command = words.value(0);
        // post and book need two words, the command and a file. Every other command needs one. So
        // "stock post a.ftc" passes, and "stock list a.ftc" fails.
        const qsizetype wanted = command == QLatin1String("post") || command == QLatin1String("book") ? 2 : 1;
        // An unknown command is caught here because it gets wanted == 1 without being list or
        // ledger. An empty command gets its own message.
        if (command != QLatin1String("list") && command != QLatin1String("ledger") && wanted == 1)
            throw TJobError(command.isEmpty()
                                ? QCoreApplication::translate(
                                      "trvkcut", "no stock command given (list, post, book or ledger)")
                                : QCoreApplication::translate("trvkcut", "unknown stock command \"%1\"")
                                      .arg(Echo(command)));
        if (words.size() != wanted)
            throw TJobError(
                wanted == 2
                    ? QCoreApplication::translate("trvkcut", "stock %1 needs one project file").arg(command)
                    : QCoreApplication::translate("trvkcut", "stock %1 takes no file").arg(command));
        // Both dates are parsed for every command and before the database is opened, so a bad date
        // fails without connecting. The defaults are a fixed early date and today.
        const QDate from = DateOption(parser, QStringLiteral("from"), QDate(2000, 1, 1));
        const QDate to = DateOption(parser, QStringLiteral("to"), QDate::currentDate());
        const std::unique_ptr<TsysData> data = CommandDatabase(parser.value(QStringLiteral("db")));
        const bool json = parser.isSet(QStringLiteral("json"));
        // An explicit --key wins. Otherwise the program's stored file key is used.
        const QString key =
            parser.isSet(QStringLiteral("key")) ? parser.value(QStringLiteral("key")) : TBLL().GetFileKey();
        int code = Done;
        if (command == QLatin1String("list"))
            List(*data, json, out);
        else if (command == QLatin1String("ledger"))
            Ledger(*data, json, from, to, parser.value(QStringLiteral("item")), out);
        else if (command == QLatin1String("post"))
            code = Post(*data, words[1], key, parser.isSet(QStringLiteral("allow-negative")), out);
        else
            code = Book(*data, words[1], key, parser.value(QStringLiteral("place")), out);
        out << Qt::flush;
        return code;
    } catch (const TJobError& e) {
        err << "trvkcut: " << e.Text() << '\n' << Qt::flush;
        return BadInput;
    } catch (const TDataError& e) {
        err << "trvkcut: " << QString::fromUtf8(e.what()) << '\n' << Qt::flush;
        // A data error whose cause is Conflict exits 3 ("refused"). Any other data error exits 1.
        return e.cause == TDataError::TCause::Conflict ? Refused : Failed;
    } catch (const std::exception& e) {
        err << "trvkcut: " << QString::fromUtf8(e.what()) << '\n' << Qt::flush;
        return Failed;
    }
}
