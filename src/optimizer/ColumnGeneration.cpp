#include "optimizer/ColumnGeneration.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include <glpk.h>

#include "optimizer/GuillotineKnapsack.h"
#include "optimizer/SchemeBound.h"
#include "optimizer/SheetPacker.h"
#include "optimizer/StripKnapsack.h"
#include "platform/RandomPick.h"

namespace {

// Part orders the sheet packer tries for a pattern in a round.
constexpr int PackerOrders = 4;

// Drops the pieces of each part beyond what is left of it (per part index); their places
// become leftovers.
void CutBackTo(const std::vector<int>& left, TD2RGene& gene)
{
    std::vector<int> kept(left.size(), 0);
    TD2REleLay pieces;
    for (const TRectEle& e : gene.EleList) {
        if (kept[static_cast<size_t>(e.eIndex)]++ < left[static_cast<size_t>(e.eIndex)]) {
            pieces.append(e);
            continue;
        }
        gene.EleArea -= e.Length * e.Width;
        gene.RectArr.append(TRectR{e.px, e.py, e.Length, e.Width});
        gene.maxBin = std::max(gene.maxBin, e.Length * e.Width);
    }
    gene.EleList = pieces;
}

struct TColumn
{
    int row = -1; // -1: an artificial column that stands for a piece nobody cuts
    TD2RGene gene;
    std::vector<std::pair<int, int>> pieces; // part index, pieces on one sheet
};

class TMaster
{
public:
    // parts: pieces to cut per part index; sheets: stock per sheet row.
    TMaster(const TD2RRawArr& raws, const std::vector<int>& parts, const std::vector<int>& sheets,
            TD2RPriority priority)
        : lp(glp_create_prob(), &glp_delete_prob), raws(raws), priority(priority)
    {
        glp_set_obj_dir(lp.get(), GLP_MIN);
        qint64 pieces = 0;
        for (int i = 0; i < static_cast<int>(parts.size()); ++i) {
            const int count = parts[static_cast<size_t>(i)];
            if (count <= 0)
                continue;
            demandRow.push_back(glp_add_rows(lp.get(), 1));
            glp_set_row_bnds(lp.get(), demandRow.back(), GLP_LO, count, 0);
            partOfRow.push_back(i);
            pieces += count;
        }
        stockRow.assign(static_cast<size_t>(raws.size()), 0);
        for (int r = 0; r < raws.size(); ++r) {
            const int stock = sheets[static_cast<size_t>(r)];
            if (stock < pieces) {
                stockRow[static_cast<size_t>(r)] = glp_add_rows(lp.get(), 1);
                glp_set_row_bnds(lp.get(), stockRow[static_cast<size_t>(r)], GLP_UP, 0, stock);
            }
        }
        double largest = 0;
        for (int r = 0; r < raws.size(); ++r)
            largest = std::max(largest, Cost(r) / (raws[r].Prio == 1 ? PreferredSheetCost : 1));
        for (size_t k = 0; k < demandRow.size(); ++k) { // a piece left uncut costs ten sheets
            TColumn column;
            column.pieces = {{partOfRow[k], 1}};
            Add(std::move(column), 10 * largest);
        }
    }

    bool Empty() const { return demandRow.empty(); }

    // The sheet's area, or its price under the price priority.
    double Cost(int row) const
    {
        const TD2RRaw& raw = raws[row];
        const double perArea = priority == TD2RPriority::Price && raw.Price > 0 ? raw.Price : 1;
        return raw.Length * raw.Width * perArea * (raw.Prio == 1 ? PreferredSheetCost : 1);
    }

    // False when the same pattern is there already.
    bool Add(const TD2RGene& gene, int row)
    {
        TColumn column;
        column.row = row;
        column.gene = gene;
        std::vector<int> count;
        for (const TRectEle& e : gene.EleList) {
            auto at = std::find_if(column.pieces.begin(), column.pieces.end(),
                                   [&](const auto& p) { return p.first == e.eIndex; });
            if (at == column.pieces.end())
                column.pieces.push_back({e.eIndex, 1});
            else
                ++at->second;
        }
        std::sort(column.pieces.begin(), column.pieces.end());
        for (const TColumn& c : columns) {
            if (c.row == row && c.pieces == column.pieces)
                return false;
        }
        Add(std::move(column), Cost(row));
        return true;
    }

    bool Solve()
    {
        glp_smcp parm;
        glp_init_smcp(&parm);
        parm.msg_lev = GLP_MSG_OFF;
        return glp_simplex(lp.get(), &parm) == 0 && glp_get_status(lp.get()) == GLP_OPT;
    }

    // The LP's value of a piece of each part, by part index.
    std::vector<double> Duals(int parts) const
    {
        std::vector<double> duals(static_cast<size_t>(parts), 0);
        for (size_t k = 0; k < demandRow.size(); ++k)
            duals[static_cast<size_t>(partOfRow[k])] =
                std::max(0.0, glp_get_row_dual(lp.get(), demandRow[k]));
        return duals;
    }

    bool StockLimited(int row) const { return stockRow[static_cast<size_t>(row)] > 0; }

    double StockDual(int row) const
    {
        const int stock = stockRow[static_cast<size_t>(row)];
        return stock > 0 ? std::min(0.0, glp_get_row_dual(lp.get(), stock)) : 0;
    }

    // The same patterns at their sheets' area, preferred or not, priced or not, with any
    // stock: the LP of the least sheet area, whose part values bound it best.
    void CostByAreaAlone()
    {
        for (size_t c = 0; c < columns.size(); ++c) {
            if (columns[c].row >= 0) {
                const TD2RRaw& raw = raws[columns[c].row];
                glp_set_obj_coef(lp.get(), static_cast<int>(c) + 1, raw.Length * raw.Width);
            }
        }
        for (const int row : stockRow) {
            if (row > 0)
                glp_set_row_bnds(lp.get(), row, GLP_FR, 0, 0);
        }
    }

    // Each pattern's sheets in the LP's solution rounded down, within what is left; when
    // that fixes none, one sheet of the pattern the LP cuts most that still fits. How many
    // sheets were fixed.
    int RoundDown(TLpStart& start) const
    {
        int fixed = 0;
        std::vector<std::pair<double, int>> order;
        for (int c = 0; c < static_cast<int>(columns.size()); ++c) {
            if (columns[static_cast<size_t>(c)].row >= 0)
                order.push_back({glp_get_col_prim(lp.get(), c + 1), c});
        }
        std::stable_sort(order.begin(), order.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [sheets, c] : order) {
            const TColumn& column = columns[static_cast<size_t>(c)];
            const int n = std::min(static_cast<int>(std::floor(sheets + 1e-6)), SheetsLeftFor(column, start));
            if (n <= 0)
                continue;
            Fix(column, n, start);
            fixed += n;
        }
        if (fixed > 0)
            return fixed;
        const auto most = std::find_if(order.begin(), order.end(), [&](const auto& o) {
            return o.first > 1e-6 && SheetsLeftFor(columns[static_cast<size_t>(o.second)], start) > 0;
        });
        if (most == order.end())
            return 0;
        Fix(columns[static_cast<size_t>(most->second)], 1, start);
        return 1;
    }

private:
    // How many sheets of the column the stock and the pieces left allow.
    static int SheetsLeftFor(const TColumn& column, const TLpStart& start)
    {
        int n = start.sheetsLeft[static_cast<size_t>(column.row)];
        for (const auto& [part, count] : column.pieces)
            n = std::min(n, start.partsLeft[static_cast<size_t>(part)] / count);
        return n;
    }

    void Fix(const TColumn& column, int n, TLpStart& start) const
    {
        TD2RGene gene = column.gene;
        SetSheet(gene, column.row, raws[column.row]);
        gene.RawCount = n;
        start.genes.append(gene);
        start.sheetsLeft[static_cast<size_t>(column.row)] -= n;
        for (const auto& [part, count] : column.pieces)
            start.partsLeft[static_cast<size_t>(part)] -= n * count;
    }

    void Add(TColumn column, double cost)
    {
        const int col = glp_add_cols(lp.get(), 1);
        glp_set_col_bnds(lp.get(), col, GLP_LO, 0, 0);
        glp_set_obj_coef(lp.get(), col, cost);
        std::vector<int> index{0};
        std::vector<double> value{0};
        for (const auto& [part, count] : column.pieces) {
            const auto k = std::find(partOfRow.begin(), partOfRow.end(), part) - partOfRow.begin();
            index.push_back(demandRow[static_cast<size_t>(k)]);
            value.push_back(count);
        }
        if (column.row >= 0 && stockRow[static_cast<size_t>(column.row)] > 0) {
            index.push_back(stockRow[static_cast<size_t>(column.row)]);
            value.push_back(1);
        }
        glp_set_mat_col(lp.get(), col, static_cast<int>(index.size()) - 1, index.data(), value.data());
        columns.push_back(std::move(column));
    }

    std::unique_ptr<glp_prob, decltype(&glp_delete_prob)> lp;
    const TD2RRawArr& raws;
    const TD2RPriority priority;
    std::vector<int> demandRow; // LP row of each part with pieces to cut
    std::vector<int> partOfRow; // its part index
    std::vector<int> stockRow;  // LP row of each sheet row with limited stock, else 0
    std::vector<TColumn> columns;
};

} // namespace

TLpStart LpStart(const TD2RRawArr& raws, const TD2REleArr& eles, const TD2RPrm& prm, std::uint64_t seed,
                 int rounds, const std::function<bool()>& stopped)
{
    TLpStart start;
    for (const TD2REle& ele : eles)
        start.partsLeft.push_back(std::max(0, ele.Count));
    for (const TD2RRaw& raw : raws)
        start.sheetsLeft.push_back(std::max(0, raw.Count));
    start.duals.assign(static_cast<size_t>(eles.size()), 0);
    if (raws.isEmpty())
        return start;

    IntArr available;
    std::vector<double> values;
    const bool along = prm.LayStyle == TD2RLayStyle::HStrip ||
                       (prm.LayStyle == TD2RLayStyle::regular && prm.FirstCut != TD2RFirstCut::VD);
    const bool across = prm.LayStyle == TD2RLayStyle::VStrip ||
                        (prm.LayStyle == TD2RLayStyle::regular && prm.FirstCut != TD2RFirstCut::HD);
    TStripKnapsack knapsack(prm);
    TSheetPacker packer(prm);
    RandomSeed(seed);
    TD2RGene gene;
    IntArr order;
    std::vector<double> keys(static_cast<size_t>(eles.size()));
    auto valueOf = [&](const TD2RGene& g) {
        double value = 0;
        for (const TRectEle& e : g.EleList)
            value += values[static_cast<size_t>(e.eIndex)];
        return value;
    };
    // The best pattern of every row and direction by `values` from the strip knapsack, and
    // the best of the sheet packer's with the parts in order of value per area; each added
    // when it pays. How many were added.
    auto price = [&](TMaster& master, const std::function<bool(int row, double value)>& pays) {
        int added = 0;
        for (int r = 0; r < raws.size() && !stopped(); ++r) {
            if (start.sheetsLeft[static_cast<size_t>(r)] <= 0)
                continue;
            for (const bool direction : {true, false}) {
                if ((direction ? along : across) &&
                    knapsack.Pack(eles, start.partsLeft, available, values, raws[r], direction, gene) &&
                    pays(r, valueOf(gene)) && master.Add(gene, r))
                    ++added;
            }
            TD2RGene packed;
            double packedValue = -1;
            for (int k = 0; k < PackerOrders; ++k) {
                for (const int i : available) {
                    const TD2REle& e = eles[i];
                    const double noise = k == 0 ? 1 : 0.7 + 0.6 * RandomPick(1001) / 1000;
                    keys[static_cast<size_t>(i)] =
                        values[static_cast<size_t>(i)] / (e.Length * e.Width) * noise;
                }
                order = available;
                std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
                    return keys[static_cast<size_t>(a)] > keys[static_cast<size_t>(b)];
                });
                gene = TD2RGene();
                packer.LayoutSheet(eles, start.partsLeft, order, gene, raws[r]);
                if (!gene.EleList.isEmpty() && valueOf(gene) > packedValue) {
                    packedValue = valueOf(gene);
                    std::swap(packed, gene);
                }
            }
            if (packedValue > 0 && pays(r, packedValue) && master.Add(packed, r))
                ++added;
        }
        return added;
    };
    // The best guillotine pattern of every row by `values`, its pieces cut back to what is
    // left, added when it pays; the most each row can hold in `ceilings`. How many were
    // added; -1 when a table would take too long or was given up, or the layout rules it out.
    TGuillotineKnapsack exact(prm, TGuillotineKnapsack::TRounding::Up, stopped);
    const bool anyCut = prm.LayStyle == TD2RLayStyle::regular && along && across;
    std::vector<double> ceilings(static_cast<size_t>(raws.size()));
    auto priceExactly = [&](TMaster& master, const std::function<bool(int row, double value)>& pays) {
        int added = 0;
        for (int r = 0; r < raws.size(); ++r) {
            ceilings[static_cast<size_t>(r)] = 0;
            if (start.sheetsLeft[static_cast<size_t>(r)] <= 0)
                continue;
            if (stopped() || !anyCut)
                return -1;
            const double ceiling = exact.Pack(eles, available, values, raws[r], gene);
            if (ceiling < 0)
                return -1;
            ceilings[static_cast<size_t>(r)] = ceiling;
            CutBackTo(start.partsLeft, gene);
            if (!gene.EleList.isEmpty() && pays(r, valueOf(gene)) && master.Add(gene, r))
                ++added;
        }
        return added;
    };
    // After a round the guillotine knapsack priced: `values` go to `kept` when their least
    // cost by Lagrange, with the knapsack's ceilings, is the highest so far.
    double highest = -1;
    auto keepIfHighest = [&](const TMaster& master, std::vector<double>& kept) {
        double total = 0;
        for (const int i : available)
            total += values[static_cast<size_t>(i)] * start.partsLeft[static_cast<size_t>(i)];
        std::vector<double> costs;
        std::vector<qint64> stocks;
        for (int r = 0; r < raws.size(); ++r) {
            costs.push_back(master.Cost(r));
            stocks.push_back(master.StockLimited(r) ? start.sheetsLeft[static_cast<size_t>(r)] : -1);
        }
        const double least = LeastCost(total, costs, ceilings, stocks);
        if (least > highest) {
            highest = least;
            kept = values;
        }
    };
    // The LP of what is left to cut, by column generation within `roundsLeft` rounds (each
    // round taken off); false when it has no solution. Of the rounds the guillotine
    // knapsack prices, the duals whose least cost by Lagrange is highest go to `boundDuals`.
    auto solve = [&](TMaster& master, int& roundsLeft, std::vector<double>* boundDuals) {
        available.clear();
        values.clear();
        for (int i = 0; i < eles.size(); ++i) {
            if (start.partsLeft[static_cast<size_t>(i)] > 0)
                available.append(i);
            values.push_back(eles[i].Length * eles[i].Width);
        }
        price(master, [](int, double) { return true; });
        for (; roundsLeft > 0 && !stopped(); --roundsLeft) {
            if (!master.Solve())
                return false;
            values = master.Duals(static_cast<int>(eles.size()));
            const auto pays = [&](int row, double value) {
                return master.Cost(row) - value - master.StockDual(row) < -1e-9 * master.Cost(row);
            };
            if (price(master, pays) > 0)
                continue;
            const int added = priceExactly(master, pays);
            if (added < 0)
                break;
            if (boundDuals)
                keepIfHighest(master, *boundDuals);
            if (added == 0)
                break;
        }
        return master.Solve();
    };

    int firstRounds = rounds;
    TMaster master(raws, start.partsLeft, start.sheetsLeft, prm.Priority);
    if (master.Empty() || !solve(master, firstRounds, &start.boundDuals))
        return start;
    start.duals = master.Duals(static_cast<int>(eles.size()));
    if (master.RoundDown(start) > 0)
        start.levels.push_back(static_cast<int>(start.genes.size()));
    master.CostByAreaAlone();
    if (master.Solve())
        start.areaDuals = master.Duals(static_cast<int>(eles.size()));
    // Diving: the LP of what the rounding left, rounded again, until nothing more is fixed
    // or the dives have had as many rounds as the first LP could.
    int diveRounds = rounds;
    while (diveRounds > 0) {
        TMaster residual(raws, start.partsLeft, start.sheetsLeft, prm.Priority);
        if (stopped() || residual.Empty() || !solve(residual, diveRounds, nullptr) ||
            residual.RoundDown(start) == 0)
            break;
        start.levels.push_back(static_cast<int>(start.genes.size()));
    }
    return start;
}
