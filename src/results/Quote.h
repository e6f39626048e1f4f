#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include "results/EdgeTotals.h"

// 报价单: what a customer pays for the pieces a scheme cuts.

// How the material is charged: by the sheets the scheme uses (their price per square metre),
// or by the pieces' own area at the price per square metre of the sheets they are cut
// from, each piece charged at least `minArea` (glass shops' rule).
enum class TQuoteRule { Sheets, Parts };

struct TQuoteTerms
{
    TQuoteRule rule = TQuoteRule::Sheets;
    double minArea = 0;      // m² charged at least per piece (parts rule)
    double cutPricePerM = 0; // per metre of saw cut, trims not counted; 0: no cutting charge
    double taxPercent = 0;
    QString customer;
    QDate date;
};

// One part row: the pieces the scheme cuts of it.
struct TQuoteLine
{
    int xh = 0;
    QString name;
    double length = 0; // finished size, mm
    double width = 0;
    qint64 pieces = 0;
    double area = 0;  // m² charged for all its pieces
    double price = 0; // by the sheets rule: the sheets' price shared out by the pieces' area
};

struct TQuote
{
    TQuoteTerms terms;
    QList<TQuoteLine> lines;
    QList<TEdgeTotal> edges;
    double cutMetres = 0;
    double materialPrice = 0; // the lines' prices together
    double EdgePrice() const;
    double CutPrice() const { return cutMetres * terms.cutPricePerM; }
    double Net() const { return materialPrice + EdgePrice() + CutPrice(); }
    double Tax() const { return Net() * terms.taxPercent / 100; }
    double Total() const { return Net() + Tax(); }
};

TQuote MakeQuote(const TD2RSchame& schame, const TD2RPrm& prm, const TD2REleArr& eles,
                 const TEdgeTypes& edgeTypes, const TQuoteTerms& terms);
