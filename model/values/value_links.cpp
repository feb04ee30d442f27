#include "model/values/value_links.h"

value_links& process_value_links()
{
    static value_links links;
    return links;
}
