#include "BOIdentificacaoDoCliente.h"

BOIdentificacaoDoCliente::BOIdentificacaoDoCliente() : BO("BOIdentificacaoDoCliente") {}
