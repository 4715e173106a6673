#include "BOPessoa.h"

BOPessoa::BOPessoa() : BO("BOPessoa") {}
