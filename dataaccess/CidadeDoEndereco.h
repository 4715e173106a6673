#pragma once

#include <QString>

// The city and state of an address: a person row keeps only the codes of its
// street and district; each of their rows names its city, and the city its
// state.
class CidadeDoEndereco {
public:
    // The row an address's city is read from.
    enum class Origem { Logradouro, Bairro };

    // The joins from the street (aliased L<sufixo>) or the district
    // (B<sufixo>) that column `coluna` of the row aliased `p` names, to its
    // city C<sufixo> and that city's state U<sufixo>; `juncao` INNER or LEFT.
    static QString juncoes(const char* p, const char* coluna, const char* sufixo, const char* juncao,
                           Origem origem = Origem::Logradouro);
};
