/*
 * The defaults of a row class: parsing reads nothing and the key is empty.
 */
#include "config/table_template.h"

void Table_Template::parse(std::string) {}

std::string Table_Template::getKeyword() const {
    return std::string();
}
