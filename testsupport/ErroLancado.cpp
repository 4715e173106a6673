#include "ErroLancado.h"

#include "Connection.h"

#include <gtest/gtest.h>

namespace teste {

Erro erroLancado(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e;
    }
    return {};
}

Erro erroDe(const std::function<void()>& f)
{
    bool lancou = false;
    Erro erro = erroLancado([&] {
        lancou = true;
        f();
        lancou = false;
    });
    if (!lancou)
        ADD_FAILURE() << "nenhum erro";
    return erro;
}

int32_t numeroDoErro(const std::function<void()>& f)
{
    return erroLancado(f).numero();
}

QString recusaDaAbertura(const QString& stringConexao)
{
    return erroDe([&] {
               db::Connection c;
               c.setConnectionString(stringConexao);
               c.Open();
           })
        .descricao();
}

void esperarMesmoErro(const Erro& e, const Erro& esperado)
{
    EXPECT_EQ(e.numero(), esperado.numero());
    EXPECT_EQ(e.descricao().toStdString(), esperado.descricao().toStdString());
    EXPECT_EQ(e.fonte().toStdString(), esperado.fonte().toStdString());
}

}  // namespace teste
