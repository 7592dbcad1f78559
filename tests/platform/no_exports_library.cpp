// A loadable library that exports none of the control entry points.
extern "C" __attribute__((visibility("default"))) int selvaneTestUnrelated()
{
    return 0;
}
