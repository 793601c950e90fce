/*
 * Resolves a gene key to its activation conditions through the task ids that the key's row lists.
 */
#include "conf/card_growth/gene.h"

namespace gb {

geneConf::geneConf()
    : BaseConf("geneConf"), levels_("gene_level"), tasks_("gene_task"), activeTasks_("gene_active_task") {}

std::vector<const GeneTaskRow*> geneConf::conditions(int key) const {
    std::vector<const GeneTaskRow*> rows;
    for (const int id : columnOrEmpty(getGeneActiveTask(key), &GeneActiveTaskRow::task_id)) {
        // An id without a row is skipped, so the result holds no null.
        if (const GeneTaskRow* row = getGeneTask(id)) rows.push_back(row);
    }
    return rows;
}

}  // namespace gb
