/*
 * Moves a named counter on by one, in the database itself.
 */
#include "DALSequenciadorGeral.h"

#include "DALModulo.h"

DALSequenciadorGeral::DALSequenciadorGeral() : DAL("DALSequenciadorGeral", "SequenciadorGeral", {{{"Nm_Atributo"}}})
{
}

void DALSequenciadorGeral::Incrementar()
{
    protegido("Incrementar", [&] {
        // The name's own length is passed as the width, so it is compared uncut.
        const QString nome = ObVO().Nm_Atributo;
        executar(QStringLiteral("UPDATE SequenciadorGeral SET No_Sequencial = No_Sequencial + 1 WHERE Nm_Atributo = ")
                 + DALModulo::VarCharToSql(dialeto(), nome, static_cast<int16_t>(nome.size()), false));
    });
}
