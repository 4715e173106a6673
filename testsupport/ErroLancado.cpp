#include "ErroLancado.h"

#include <gtest/gtest.h>

namespace teste {

Erro erroDe(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e;
    }
    ADD_FAILURE() << "nenhum erro";
    return {};
}

int32_t numeroDoErro(const std::function<void()>& f)
{
    try {
        f();
    } catch (const Erro& e) {
        return e.numero();
    }
    return 0;
}

void esperarMesmoErro(const Erro& e, const Erro& esperado)
{
    EXPECT_EQ(e.numero(), esperado.numero());
    EXPECT_EQ(e.descricao().toStdString(), esperado.descricao().toStdString());
    EXPECT_EQ(e.fonte().toStdString(), esperado.fonte().toStdString());
}

}  // namespace teste
