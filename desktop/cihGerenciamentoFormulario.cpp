#include "cihGerenciamentoFormulario.h"

void cihGerenciamentoFormulario::setNo_Andamento(int32_t No_Andamento)
{
    m_andamento = No_Andamento;
    emit MudouAndamento();
}
